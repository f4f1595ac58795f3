#include "app/launch_options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <sstream>

namespace app {
namespace {

constexpr int USAGE_ERROR = 2;
constexpr int LONGEST_SIDE = 8192;

engine::Vec2i ParseSize(const std::string& text) {
    std::istringstream stream(text);
    engine::Vec2i size;
    char separator = 0;
    const bool isRead = stream >> size.x >> separator >> size.y && stream.eof() && separator == 'x';
    if (!isRead || size != glm::clamp(size, 1, LONGEST_SIDE)) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size like 540x960", text));
    }
    return size;
}

void DescribeOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.add_option("--data-dir", options.dataFolder, "Where progress and settings are kept")->type_name("DIR");
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    commandLine.add_option_function<std::string>("--size", setSize, "The size of the window (540x960)")
        ->type_name("WxH");
    commandLine.add_option("--services", options.servicesFile, "How adverts and remote values behave, as JSON")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->type_name("FILE");
    commandLine.add_flag("--dev", options.isDev, "Turn on the debug options and the log");
}

} // namespace

int RunProgram(int argc, char** argv, const std::string& name, const std::string& summary,
               engine::FunctionRef<void(const LaunchOptions&)> run, engine::FunctionRef<void(CLI::App&)> describe) {
    LaunchOptions options;
    CLI::App commandLine(summary, name);
    DescribeOptions(commandLine, options);
    describe(commandLine);
    try {
        commandLine.parse(argc, argv);
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return USAGE_ERROR;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace app
