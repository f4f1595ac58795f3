/*
 * Offers the content tools as subcommands of one program. Options are written into `folders`,
 * which starts out with this build's own folders, and the chosen subcommand's callback then does
 * the work and sets the exit code. Checking and the settings commands run inside an engine
 * application; baking is called directly.
 */
#include "content/bake/bake.h"
#include "content/check/check.h"
#include "content/settings/settings_document.h"

#include "app/game_types.h"
#include "engine/application.h"
#include "engine/data/type_registry.h"

#include <CLI/CLI.hpp>

namespace {

/// Runs a command in an application that stands on the baked content, and gives its exit code.
int RunInGame(const baking::Path& baked, engine::FunctionRef<bool()> command) {
    // Nothing is saved, so the data folder is never made.
    const engine::Application application({.contentFolder = baked, .dataFolder = baked / ".data", .isFixedStep = true});
    app::RegisterGameTypes(engine::Types());
    // Stays false if the command does not get as far as returning.
    bool succeeded = false;
    engine::Contain(nullptr, [&] { succeeded = command(); });
    // Faults in the log count as failure too: a command that returns true after one fault was
    // logged still gives 1.
    return succeeded && engine::Log().FaultCount() == 0 ? 0 : 1;
}

bool Check() {
    const checking::Findings findings = checking::CheckContent();
    for (const std::string& line : findings.Lines()) {
        fmt::print(stderr, "error: {}\n", line);
    }
    return findings.Lines().empty();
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
    // The callbacks run while the arguments are parsed, after the subcommand's options are stored,
    // so they see the folders that the user gave.
    bake->callback([&] { exitCode = baking::BakeAndReport(folders); });

    CLI::App* check = program.add_subcommand("check", "Report every fault in the baked content");
    check->add_option("--baked", folders.baked, "The folder to check")->check(CLI::ExistingDirectory);
    check->callback([&] { exitCode = RunInGame(folders.baked, [] { return Check(); }); });

    const auto addSettingsCommand = [&](const char* name, const char* summary, auto command) {
        CLI::App* subcommand = program.add_subcommand(name, summary);
        subcommand->add_option("--sources", folders.sources, "The content folder that holds the settings")
            ->check(CLI::ExistingDirectory);
        // `command` is captured by value because it is a parameter, gone once this helper returns;
        // `folders` and `exitCode` live in main until after the parsing.
        subcommand->callback([&, command] { exitCode = RunInGame(folders.baked, command); });
        return subcommand;
    };
    addSettingsCommand("validate-settings", "Check that the framework's settings hold every id and key",
                       [&] { return editing::ValidateSettings(folders.sources); });
    // Declared out here because the option writes to it and the command reads it during the
    // parsing below.
    std::string table;
    addSettingsCommand("import-keys", "Write a table of game keys into the framework's settings",
                       [&] { return editing::ImportKeys(folders.sources, table); })
        ->add_option("table", table, "The table, as docs/publishing.md describes it")
        ->type_name("FILE.csv")
        ->required();

    // On a parsing error or a request for help, this macro returns from main with the parser's own
    // exit code.
    CLI11_PARSE(program, argumentCount, arguments);
    return exitCode;
}
