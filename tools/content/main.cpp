#include "content/bake/bake.h"
#include "content/check/check.h"

#include "app/game_types.h"
#include "engine/application.h"
#include "engine/data/type_registry.h"

#include <CLI/CLI.hpp>

namespace {

int Check(const baking::Path& baked) {
    // Nothing is saved, so the data folder is never made.
    const engine::Application application({.contentFolder = baked, .dataFolder = baked / ".data", .isFixedStep = true});
    app::RegisterGameTypes(engine::Types());

    const checking::Findings findings = checking::CheckContent();
    for (const std::string& line : findings.Lines()) {
        fmt::print(stderr, "error: {}\n", line);
    }
    return findings.Lines().empty() && engine::Log().FaultCount() == 0 ? 0 : 1;
}

} // namespace

int main(int argumentCount, char** arguments) {
    CLI::App program("Works on the content of Look Closer.", "content");
    program.require_subcommand(1);
    baking::Folders folders = baking::FoldersOfThisBuild();
    int exitCode = 0;

    CLI::App* bake = program.add_subcommand("bake", "Turn the sources into what the game reads");
    bake->add_option("--sources", folders.sources, "The content folder to read")->check(CLI::ExistingDirectory);
    bake->add_option("--baked", folders.baked, "The folder to fill");
    bake->callback([&] { exitCode = baking::BakeAndReport(folders); });

    CLI::App* check = program.add_subcommand("check", "Report every fault in the baked content");
    check->add_option("--baked", folders.baked, "The folder to check")->check(CLI::ExistingDirectory);
    check->callback([&] { exitCode = Check(folders.baked); });

    CLI11_PARSE(program, argumentCount, arguments);
    return exitCode;
}
