/*
 * Describes a few small types field by field and uses the descriptions to read and write JSON, to
 * find marks and to set values. Cat inherits from a type with a description and from one without,
 * so reaching a field of the base takes an adjusted address.
 */
#include "engine/data/fields.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

enum class Mood { Calm, Cross };
constexpr auto EnumNames(Mood) {
    // The names stand in the order of the enum's values.
    return Names("Calm", "Cross");
}

struct Secret : FieldMark {};

struct Animal {
    static void Describe(Fields<Animal>& fields) { fields.Add("weight", &Animal::weight).Mark(Secret{}); }

    float weight = 0.1f;
};

struct Collar {
    int size = 0;
};

/// Its described base is not its first, so the two have different addresses.
struct Cat : Collar, Animal {
    static void Describe(Fields<Cat>& fields) {
        // Base fields come first in the output. Collar has no description, so its size never shows
        // up there.
        fields.Base<Animal>();
        fields.Add("mood", &Cat::mood);
        fields.Add("spots", &Cat::spots);
    }

    Mood mood = Mood::Calm;
    std::vector<Color> spots;
};

TEST(Record, GoesToJsonAndBack) {
    Cat cat;
    FromJson(cat, R"({"mood": "Cross", /* ginger */ "spots": ["#FF000000"], "age": 3})", "cat", UnknownFields::Skip);
    // The eight digits are red, green, blue and alpha, so FF000000 is red with alpha 0.
    EXPECT_EQ(ToJson(cat), R"({"weight":0.1,"mood":"Cross","spots":[[1.0,0.0,0.0,0.0]]})");
}

TEST(Record, StaysAsItWasWhenAnyValueIsBad) {
    Cat cat;
    EXPECT_THAT([&] { FromJson(cat, R"({"weight": 5, "mood": "Glad"})", "cat"); },
                testing::ThrowsMessage<DataError>(R"(cat at mood: "Glad" is not one of Calm, Cross)"));
    // The weight of 5 was valid and came first, yet it is not kept, because a failed read changes
    // nothing.
    EXPECT_EQ(cat.weight, 0.1f);
}

TEST(Record, InheritedFieldsKeepTheirMarksAndAreTypeChecked) {
    Cat cat;
    const Field& weight = *DescriptionOf<Cat>().FindField("weight");
    EXPECT_NE(weight.FindMark<Secret>(), nullptr);
    weight.Set(&cat, 4.0f);
    EXPECT_EQ(cat.weight, 4);
    // The field is a float, and asking for another type throws instead of converting.
    EXPECT_THROW(weight.Get<double>(&cat), std::logic_error);
}

} // namespace
} // namespace engine
