/*
 * Reads a PNG through libpng and hands out its rows as RGBA. The constructor opens the file, reads
 * the header and, for an interlaced file, the whole picture; Read then copies from that or decodes
 * the next rows directly. Errors in libpng land in Fail, which keeps the message and jumps back,
 * so that the helper returns false and its caller throws.
 */
#include "engine/render/png_rows.h"

#include "engine/data/reader.h"
#include "engine/render/bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

/// The library reports failures by jumping back to where it was called, so each call into it is made from a function
/// that holds nothing with a destructor.
struct PngRows::Reader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char failure[200] = "";
    /// An interlaced file comes in passes over the whole picture, so it is read whole at the start.
    std::vector<std::uint8_t> whole;

    // Also runs after a constructor that failed halfway: libpng accepts a null png here, and the
    // file is closed only if it was opened.
    ~Reader() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (file) {
            std::fclose(file);
        }
    }

    // Must not return, as libpng requires of an error handler. The message is copied first, cut to
    // fit the buffer, because it may not outlive the jump.
    static void Fail(png_structp png, png_const_charp message) {
        auto* self = static_cast<Reader*>(png_get_error_ptr(png));
        std::snprintf(self->failure, sizeof self->failure, "%s", message);
        png_longjmp(png, 1);
    }

    static void Warn(png_structp /*png*/, png_const_charp /*message*/) {}

    /// Whether the header was read, with what turns every kind of file into eight-bit RGBA.
    bool ReadHeader(png_uint_32& width, png_uint_32& height, bool& isInterlaced) {
        // Each helper sets its own jump point, since one set in a function that has returned may
        // not be jumped to.
        if (setjmp(png_jmpbuf(png))) {
            return false;
        }
        png_init_io(png, file);
        png_read_info(png, info);
        // Palettes, low bit depths and transparency chunks are expanded, sixteen bits cut to
        // eight, grey spread to three channels, and opaque alpha added where there is none. These
        // must be asked for before png_read_update_info, which works out the row length that is
        // checked below.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        isInterlaced = png_set_interlace_handling(png) > 1;
        png_read_update_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
        return png_get_rowbytes(png, info) == std::size_t{width} * Bitmap::CHANNELS;
    }

    bool ReadRows(png_bytepp rows, png_uint_32 count) {
        if (setjmp(png_jmpbuf(png))) {
            return false;
        }
        png_read_rows(png, rows, nullptr, count);
        return true;
    }

    bool ReadImage(png_bytepp rows) {
        if (setjmp(png_jmpbuf(png))) {
            return false;
        }
        png_read_image(png, rows);
        return true;
    }
};

namespace {

/// The library wants the start of each row.
std::vector<png_bytep> RowStarts(std::span<std::uint8_t> rgba, int width) {
    const std::size_t length = static_cast<std::size_t>(width) * Bitmap::CHANNELS;
    std::vector<png_bytep> starts(rgba.size() / length);
    for (std::size_t row = 0; row < starts.size(); ++row) {
        starts[row] = rgba.data() + row * length;
    }
    return starts;
}

} // namespace

PngRows::PngRows(const std::string& file) : path(file), reader(std::make_unique<Reader>()) {
    const auto fail = [&](std::string_view why) {
        throw DataError(fmt::format("{}: cannot read the picture ({})", path, why));
    };
    // The reader is already a complete member, so a throw from here on still destroys it and
    // closes the file.
    reader->file = std::fopen(path.c_str(), "rb");
    if (!reader->file) {
        fail(std::strerror(errno));
    }
    reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reader.get(), &Reader::Fail, &Reader::Warn);
    reader->info = reader->png ? png_create_info_struct(reader->png) : nullptr;
    if (!reader->info) {
        fail("out of memory");
    }
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool isInterlaced = false;
    if (!reader->ReadHeader(width, height, isInterlaced)) {
        // The message is empty when libpng raised no error but the row length was not four bytes a
        // pixel.
        fail(*reader->failure ? reader->failure : "not eight-bit RGBA");
    }
    size = {static_cast<int>(width), static_cast<int>(height)};
    if (isInterlaced) {
        reader->whole.resize(static_cast<std::size_t>(width) * height * Bitmap::CHANNELS);
        std::vector<png_bytep> starts = RowStarts(reader->whole, size.x);
        if (!reader->ReadImage(starts.data())) {
            fail(reader->failure);
        }
    }
}

PngRows::~PngRows() = default;

void PngRows::Read(std::span<std::uint8_t> rgba) {
    const std::size_t length = static_cast<std::size_t>(size.x) * Bitmap::CHANNELS;
    // A partial row at the end is left untouched: at 100 pixels wide a row is 400 bytes, so a
    // buffer of 1000 takes two rows.
    const auto count = static_cast<int>(rgba.size() / length);
    if (count > size.y - nextRow) {
        throw std::logic_error(fmt::format("{}: rows read past the last", path));
    }
    if (!reader->whole.empty()) {
        std::memcpy(rgba.data(), reader->whole.data() + nextRow * length, count * length);
    } else {
        std::vector<png_bytep> starts = RowStarts(rgba.first(count * length), size.x);
        if (!reader->ReadRows(starts.data(), static_cast<png_uint_32>(count))) {
            throw DataError(fmt::format("{}: cannot read the picture ({})", path, reader->failure));
        }
    }
    // Moves on only after a successful read, and serves as the offset into the whole picture when
    // there is one.
    nextRow += count;
}

} // namespace engine
