/*
 * Holds the JSON and the binary form of a save to the same contract. Data must come back with
 * equal values and the same types, and damaged input must end in a DataError instead of partial
 * data. FORMS pairs each writer with its reader, so that the shared tests loop over both. Two
 * fixed samples pin the layouts themselves, which a round trip alone cannot do.
 */
#include "template/save/save_data.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace engine;
using namespace KivoGames::SaveSystem;

struct Form {
    std::string (*write)(const SaveData&);
    SaveData (*read)(std::string_view);
};

constexpr std::array FORMS{Form{WriteJsonSave, ReadJsonSave}, Form{WriteBinarySave, ReadBinarySave}};

// The first numbers are all 1 and differ only in type, which has to survive. The others sit at the
// limits of their types, and the last key needs escaping in JSON.
const SaveData EVERY_KIND{
    {"bool", true},
    {"int", 1},
    {"float", 1.0f},
    {"double", 1.0},
    {"least", std::numeric_limits<int>::min()},
    {"third", 1.0f / 3},
    {"largest float", std::numeric_limits<float>::max()},
    {"tiny", 5e-324},
    {"endless", -std::numeric_limits<double>::infinity()},
    {"colour", Color{0.123456f, 2, 0, 0.5f}},
    {"\"größe\"\n", false},
};

TEST(SaveForms, EveryValueComesBackExactlyAndWithItsType) {
    for (const Form& form : FORMS) {
        EXPECT_EQ(form.read(form.write(EVERY_KIND)), EVERY_KIND);
        EXPECT_TRUE(form.read(form.write({})).empty());
        // NaN is not equal to itself, so it cannot be part of the data compared above. std::get
        // also throws if the type has changed.
        EXPECT_TRUE(std::isnan(std::get<float>(form.read(form.write({{"nan", NAN}})).at("nan"))));
    }
}

TEST(SaveForms, FilesThatPlayersAlreadyHaveStayReadable) {
    using namespace std::string_view_literals;
    const SaveData data{{"a", 0.1f}, {"b", 258}};
    EXPECT_EQ(WriteJsonSave(data), "{\n  \"a\": {\"float\":0.1},\n  \"b\": {\"int\":258}\n}\n");
    // The suffix keeps the length of the literal. As a C string it would end at its first zero
    // byte.
    EXPECT_EQ(ReadBinarySave("KivoSave\1\2\0\0\0\1\0\0\0a\2\xCD\xCC\xCC\x3D\1\0\0\0b\1\2\1\0\0"sv), data);
}

TEST(SaveForms, AFileCutShortOrInTheOtherFormIsRefused) {
    for (const Form& form : FORMS) {
        const std::string whole = form.write(EVERY_KIND);
        // The JSON form ends with a line break that it can do without.
        for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
            EXPECT_THROW(form.read(whole.substr(0, length)), DataError) << length;
        }
        EXPECT_THROW(form.read(whole + "x"), DataError);
    }
    EXPECT_THROW(ReadJsonSave(WriteBinarySave(EVERY_KIND)), DataError);
    EXPECT_THROW(ReadBinarySave(WriteJsonSave(EVERY_KIND)), DataError);
}

TEST(SaveForms, JsonThatIsNotASaveIsRefused) {
    // Among these are an integer one above the largest int, a number too large for a float, an
    // entry with two types and a colour without all its channels.
    for (const char* text : {"null", "[]", R"({"a": 1})", R"({"a": {}})", R"({"a": {"text": "x"}})",
                             R"({"a": {"int": 1.5}})", R"({"a": {"int": 2147483648}})", R"({"a": {"float": 1e300}})",
                             R"({"a": {"int": 1, "bool": true}})", R"({"a": {"color": {"r": 1}}})"}) {
        EXPECT_THROW(ReadJsonSave(text), DataError) << text;
    }
}

} // namespace
