/*
 * Reads and writes small value types by way of simpler codecs or the reader's number lists.
 * Rotations and colours accept shorter forms on reading, but are written as full lists.
 */
#include "engine/data/codec.h"

namespace engine {

void Codec<Vec2i>::Read(Vec2i& value, const Reader& reader) {
    const auto numbers = ReadValue<std::vector<int>>(reader);
    // The vector codec takes a list of any length, so the count is checked before the elements are
    // used.
    if (numbers.size() != 2) {
        reader.Fail("expected a list of 2 whole numbers");
    }
    value = {numbers[0], numbers[1]};
}

void Codec<Vec2i>::Write(Vec2i value, Writer writer) {
    Codec<std::vector<int>>::Write({value.x, value.y}, writer);
}

void Codec<Quat>::Read(Quat& value, const Reader& reader) {
    // A lone number is the z angle: 90 reads as (0, 0, 90).
    value = FromEuler(reader.IsNumber() ? Vec3(0, 0, reader.Float()) : ReadValue<Vec3>(reader));
}

void Codec<Quat>::Write(Quat value, Writer writer) {
    Codec<Vec3>::Write(ToEuler(value), writer);
}

void Codec<Rect>::Read(Rect& value, const Reader& reader) {
    const auto numbers = ReadValue<Vec4>(reader);
    // The last two numbers are a size, not a corner: [10, 20, 30, 40] spans to (40, 60).
    value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void Codec<Rect>::Write(const Rect& value, Writer writer) {
    Codec<Vec4>::Write({value.min, value.size}, writer);
}

void Codec<Color>::Read(Color& value, const Reader& reader) {
    if (reader.IsString()) {
        const std::optional<Color> color = Color::FromHex(reader.String());
        if (!color) {
            reader.Fail("expected a colour such as \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        value = *color;
        return;
    }
    // Alpha starts at 1, so [1, 0, 0] reads as opaque red.
    std::array<float, 4> channels{1, 1, 1, 1};
    reader.Floats(channels, 3);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Color>::Write(Color value, Writer writer) {
    writer.Floats(std::array{value.r, value.g, value.b, value.a});
}

} // namespace engine
