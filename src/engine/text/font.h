#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One weight of a typeface: turns text into glyphs, and glyphs into pixels. Lengths are in font sizes.
class Font {
public:
    struct ShapedGlyph {
        std::uint32_t id = 0;
        /// Where in the text the characters that it stands for begin.
        std::size_t byte = 0;
        float advance = 0;
        Vec2 offset;
    };

    struct Bitmap {
        Vec2i size;
        /// From the pen to the bottom left corner, in pixels.
        Vec2i bearing;
        /// One byte a pixel, top row first.
        std::vector<std::uint8_t> coverage;
    };

    /// Throws DataError.
    explicit Font(const std::string& file);
    ~Font();

    float Ascent() const;
    float LineHeight() const;
    bool HasCharacter(char32_t character) const;

    /// Bytes that are not UTF-8 come out as the replacement character.
    void Shape(std::string_view text, FunctionRef<void(const ShapedGlyph&)> visit);
    /// `shift` is how far the pen stands to the right of a whole pixel.
    Bitmap Rasterize(std::uint32_t glyph, float pixelSize, float shift);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
};

/// The run's typeface, loaded on first use.
Font& RegularFont();
Font& BoldFont();

/// The characters of a UTF-8 text that a label could not show in both weights, each once.
std::u32string MissingCharacters(std::string_view text);

} // namespace engine
