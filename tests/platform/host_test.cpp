/*
 * Checks how the data folder is chosen from the two environment variables it depends on. The
 * fixture records both before a test body runs and its destructor puts them back, so a case may
 * set or remove either freely. The first test covers which variable wins, the second when the call
 * throws.
 */
#include "platform/host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

/// Sets the two variables for one case, and gives back what they were.
class UsualDataFolder : public testing::Test {
protected:
    ~UsualDataFolder() override {
        Put("XDG_DATA_HOME", dataHome);
        Put("HOME", home);
    }

    // An unset variable gives nullopt and an empty one gives "", so both can be restored exactly.
    // The text is copied because a later setenv may overwrite what getenv points to.
    static std::optional<std::string> Take(const char* name) {
        const char* const value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::optional<std::string> dataHome = Take("XDG_DATA_HOME");
    std::optional<std::string> home = Take("HOME");
};

TEST_F(UsualDataFolder, IgnoresAnEmptyOrRelativeDataHome) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::string folder;
    };
    // Only an absolute XDG_DATA_HOME counts: "/data" gives /data/look-closer, while "data" and
    // "./data" fall back to HOME.
    const Case cases[] = {
        {"/data", "/home/player", "/data/look-closer"},
        {std::nullopt, "/home/player", "/home/player/.local/share/look-closer"},
        {"", "/home/player", "/home/player/.local/share/look-closer"},
        {"data", "/home/player", "/home/player/.local/share/look-closer"},
        {"./data", "/home/player", "/home/player/.local/share/look-closer"},
    };
    for (const Case& given : cases) {
        Put("XDG_DATA_HOME", given.dataHome);
        Put("HOME", given.home);
        EXPECT_EQ(platform::UsualDataFolder(), given.folder) << given.dataHome.value_or("(none)");
    }
}

TEST_F(UsualDataFolder, RefusesAHomeThatNamesNoPlace) {
    const std::optional<std::string> homes[] = {std::nullopt, "", "player"};
    for (const std::optional<std::string>& given : homes) {
        // With this one empty, HOME alone decides.
        Put("XDG_DATA_HOME", "");
        Put("HOME", given);
        EXPECT_THROW(platform::UsualDataFolder(), std::runtime_error) << given.value_or("(none)");
    }
}

} // namespace
