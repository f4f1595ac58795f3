/*
 * Replays stored inputs through the harnesses without a fuzzer. Each harness becomes one test,
 * which reads every entry of the folder of the same name and fails for an exception that escapes.
 */
#include "harnesses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fuzz {

// Found by GoogleTest through the namespace of Harness, so it has to stay outside the unnamed one.
void PrintTo(const Harness& harness, std::ostream* out) {
    *out << harness.name;
}

namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

class Corpus : public testing::TestWithParam<Harness> {};

// The fuzzers' seeds and every input that once broke a reader, replayed through the same entries.
TEST_P(Corpus, EveryInputIsReadOrTurnedDown) {
    const std::filesystem::path folder = std::filesystem::path(FUZZ_CORPUS) / GetParam().name;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string bytes = Contents(entry.path());
        try {
            GetParam().read(bytes);
        } catch (const std::exception& error) {
            // Not fatal, so one bad input does not hide those after it.
            ADD_FAILURE() << entry.path().filename() << ": " << error.what();
        }
        ++inputs;
    }
    // Without this an empty folder would pass, having tested nothing.
    EXPECT_GT(inputs, 0) << "no corpus in " << folder;
}

INSTANTIATE_TEST_SUITE_P(, Corpus, testing::ValuesIn(HARNESSES),
                         [](const testing::TestParamInfo<Harness>& info) { return std::string(info.param.name); });

} // namespace
} // namespace fuzz
