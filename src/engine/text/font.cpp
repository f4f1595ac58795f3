/*
 * Loads a font file into two libraries: HarfBuzz shapes text into glyphs and advances, and
 * FreeType supplies the metrics, the character lookup and the pixels. Both number glyphs by their
 * index in the file, so an id that Shape reports can go straight to Rasterize. Shaping works in
 * design units, scaled to font sizes, and does not depend on the pixel size that Rasterize sets on
 * the FreeType face.
 */
#include "engine/text/font.h"

#include "engine/assets/asset_store.h"
#include "engine/core/per_run.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <cmath>

namespace engine {
namespace {

// Makes a deleter type out of a C release function, so that a unique_ptr can own a library's
// handle. A null handle is not released.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using Buffer = Handle<hb_buffer_t, hb_buffer_destroy>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // Rounds to the nearest step: 12.25 pixels give 784, and a third of a pixel gives 21.
    return std::lround(pixels * 64);
}

// Until the buffer is shaped, each item's codepoint is a Unicode character and its cluster is the
// byte where that character starts.
Buffer Decode(std::string_view text) {
    Buffer buffer(hb_buffer_create());
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf8(buffer.get(), text.data(), length, 0, length);
    return buffer;
}

// The span points into the buffer, so it holds only while the buffer lives and is not changed.
std::span<const hb_glyph_info_t> ItemsOf(const Buffer& buffer) {
    return {hb_buffer_get_glyph_infos(buffer.get(), nullptr), hb_buffer_get_length(buffer.get())};
}

struct Typeface {
    Font regular{Assets().FilePath("fonts/Quicksand-Medium.ttf")};
    Font bold{Assets().FilePath("fonts/Quicksand-Bold.ttf")};
};

} // namespace

// Members are destroyed in reverse order, and this order matters: FT_Done_FreeType also frees the
// faces of its library, so the face must be released before it.
struct Font::Handles {
    // With 1000 units to the em, an ascender of 700 gives 0.7.
    float InFontSizes(int designUnits) const { return static_cast<float>(designUnits) / face->units_per_EM; }

    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
};

Font::Font(const std::string& file) : handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    handles->library.reset(library);
    FT_Face face = nullptr;
    // A failed start of FreeType leaves the library null and ends in the same error as an
    // unreadable file. The throw releases what the handles already own.
    if (!library || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        throw DataError(file + ": cannot be read as a font");
    }
    handles->face.reset(face);

    // The HarfBuzz face keeps its own reference to the blob, and the font one to the face, so
    // these two locals may go at the end of the constructor.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    handles->shaper.reset(hb_font_create(tables.get()));
}

// Defined here because unique_ptr needs the complete Handles to delete it, and the header only
// declares it.
Font::~Font() = default;

float Font::Ascent() const {
    return handles->InFontSizes(handles->face->ascender);
}

float Font::LineHeight() const {
    return handles->InFontSizes(handles->face->height);
}

bool Font::HasCharacter(char32_t character) const {
    return FT_Get_Char_Index(handles->face.get(), character) != 0;
}

void Font::Shape(std::string_view text, FunctionRef<void(const ShapedGlyph&)> visit) {
    // A ligature would neither take letter spacing nor break across lines.
    constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

    const Buffer buffer = Decode(text);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    // Shaping replaces the characters in the buffer with glyphs, so from here on codepoint is a
    // glyph index. No scale was set on the font, so positions come in design units, as InFontSizes
    // expects.
    hb_shape(handles->shaper.get(), buffer.get(), &NO_LIGATURES, 1);

    // Positions lie in an array parallel to the items, so both must advance together.
    const hb_glyph_position_t* place = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (const hb_glyph_info_t& item : ItemsOf(buffer)) {
        const Vec2 offset(handles->InFontSizes(place->x_offset), handles->InFontSizes(place->y_offset));
        visit({item.codepoint, item.cluster, handles->InFontSizes(place->x_advance), offset});
        ++place;
    }
}

// The size is set on the shared face at every call, so none carries over from the last one. A
// resolution of 0 means 72 dots per inch, which makes a point equal to a pixel. A failure gives an
// empty bitmap.
Font::Bitmap Font::Rasterize(std::uint32_t glyph, float pixelSize, float shift) {
    FT_Face face = handles->face.get();
    // Light hinting sharpens the horizontal strokes and leaves widths as they were shaped.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // Moving the outline before it is rendered puts the part of a pixel into the coverage itself.
    // This needs an outline, hence FT_LOAD_NO_BITMAP above.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) {
        return {};
    }

    const FT_Bitmap& drawn = face->glyph->bitmap;
    const Vec2i size(drawn.width, drawn.rows);
    // bitmap_top counts up from the baseline to the top row: a top of 10 with 13 rows puts the
    // bottom at -3.
    Bitmap bitmap{size, {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}};
    for (int y = 0; y < size.y; ++y) {
        // Rows in FreeType's buffer are pitch bytes apart, which may be more than the width; the
        // copy packs them tightly. It must be a copy, as the next glyph loaded reuses the slot.
        const std::uint8_t* row = drawn.buffer + y * drawn.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + size.x);
    }
    return bitmap;
}

Font& RegularFont() {
    return PerRun<Typeface>().regular;
}

Font& BoldFont() {
    return PerRun<Typeface>().bold;
}

std::u32string MissingCharacters(std::string_view text) {
    std::u32string missing;
    const Buffer buffer = Decode(text);
    // The buffer is not shaped, so these are characters, in the order of the text. Line breaks and
    // tabs count as shown without a glyph.
    for (const hb_glyph_info_t& item : ItemsOf(buffer)) {
        const char32_t character = item.codepoint;
        const bool shows = character == '\n' || character == '\r' || character == '\t' ||
                           (RegularFont().HasCharacter(character) && BoldFont().HasCharacter(character));
        if (!shows && missing.find(character) == missing.npos) {
            missing += character;
        }
    }
    return missing;
}

} // namespace engine
