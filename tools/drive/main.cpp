/*
 * Plays a script of commands against the game in one session. One function describes the command
 * line and the other does the run, and they share the seed and the script's path through variables
 * in main.
 */
#include "drive/commands.h"
#include "drive/session.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    std::string scriptPath;

    const auto describe = [&](CLI::App& commandLine) {
        commandLine.add_option("--seed", seed, "Decides every random choice, the monkey's too (0)")->type_name("N");
        commandLine.add_option("SCRIPT", scriptPath, "A file of commands, or - for standard input")->required();
        commandLine.footer("Without --data-dir, the run is a new player's and nothing of it is kept.\n\n"
                           "Commands, one a line. Points are pixels from the top left.\n" +
                           drive::DescribeCommands());
    };
    const auto run = [&](const app::LaunchOptions& launch) {
        std::ifstream file;
        if (scriptPath != "-") {
            file.open(scriptPath);
            // Opening a directory as a file can succeed on some systems, hence the second test.
            // Both come before the session is made, so a wrong path fails without starting one.
            if (!file || std::filesystem::is_directory(scriptPath)) {
                throw std::runtime_error("cannot read the script " + scriptPath);
            }
        }
        drive::Session session({.launch = launch, .seed = seed}, std::cout);
        // The file is open unless the script was given as "-", in which case the commands come
        // from standard input.
        session.Run(file.is_open() ? file : std::cin);
        session.Quit();
    };
    return app::RunProgram(argc, argv, "drive", "Plays Look Closer from a script, with no display.", run, describe);
}
