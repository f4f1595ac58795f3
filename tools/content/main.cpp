#include "content/bake/bake.h"

#include <CLI/CLI.hpp>

int main(int argumentCount, char** arguments) {
    CLI::App program("Works on the content of Look Closer.", "content");
    program.require_subcommand(1);
    baking::Folders folders = baking::FoldersOfThisBuild();
    int exitCode = 0;

    CLI::App* bake = program.add_subcommand("bake", "Turn the sources into what the game reads");
    bake->add_option("--sources", folders.sources, "The content folder to read")->check(CLI::ExistingDirectory);
    bake->add_option("--baked", folders.baked, "The folder to fill");
    bake->callback([&] { exitCode = baking::BakeAndReport(folders); });

    CLI11_PARSE(program, argumentCount, arguments);
    return exitCode;
}
