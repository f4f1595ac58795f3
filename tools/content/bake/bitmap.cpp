/*
 * Draws SVG fragments through librsvg and cairo into 32-bit pixels, and measures, pastes and
 * encodes the result. Parse wraps a fragment in an <svg> whose viewBox is the wanted window, and
 * both drawing and measuring go through it. InkBounds works in two steps: the geometry of the
 * shapes says where to look, and a small drawing of that area shows what is visible there.
 */
#include "content/bake/bitmap.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

namespace baking {

namespace {

constexpr int ALPHA_SHIFT = 24;
// An alpha of 1 out of 255 counts as nothing, so a barely touched pixel does not widen the ink.
constexpr std::uint32_t LEAST_VISIBLE_ALPHA = 2;
/// Ink is looked for in a sketch that is at most this many pixels across.
constexpr double SKETCH_SIZE = 256;

// The freeing function is part of the type, so a handle is no larger than a pointer, and a null
// one frees nothing.
template <class T, auto Free>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Takes ownership of the error and frees it once the exception has its message. Null means success
// and does nothing.
void ThrowIfSet(GError* error) {
    if (const Handle<GError, g_error_free> held{error}) {
        throw std::runtime_error(error->message);
    }
}

Handle<RsvgHandle, g_object_unref> Parse(const std::string& svg, const Box& window) {
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        window.min.x, window.min.y, window.Size().x, window.Size().y, svg);
    GError* error = nullptr;
    Handle<RsvgHandle, g_object_unref> parsed(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    ThrowIfSet(error);
    return parsed;
}

/// Goes by the shapes alone, so it includes what is clipped away or transparent.
Box ShapeBounds(const std::string& svg) {
    // A viewport of 1 by 1 on a viewBox of 1 by 1 gives a scale of one, so the rectangle comes
    // back in the fragment's own units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Parse(svg, {{0, 0}, {1, 1}}).get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    return {{ink.x, ink.y}, {ink.x + ink.width, ink.y + ink.height}};
}

} // namespace

Bitmap Bitmap::Draw(const std::string& svg, const Box& window, Pixels extent) {
    Bitmap bitmap(extent);
    // Cairo draws straight into the bitmap's own memory, with rows of four bytes a pixel and no
    // padding. The bitmap is declared first because the surface must not outlive those pixels.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, extent.x, extent.y, extent.x * 4));
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(extent.x), static_cast<double>(extent.y)};
    GError* error = nullptr;
    rsvg_handle_render_document(Parse(svg, window).get(), context.get(), &viewport, &error);
    ThrowIfSet(error);
    // Makes sure that all drawing has reached the memory before anyone reads the pixels.
    cairo_surface_flush(surface.get());
    return bitmap;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> ALPHA_SHIFT == 0xFF; });
}

Box Bitmap::Ink() const {
    Box ink;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (pixels[y * size.x + x] >> ALPHA_SHIFT >= LEAST_VISIBLE_ALPHA) {
                // A pixel covers a whole cell, hence the + 1. In a bitmap of 4 by 4, a lone pixel
                // at (1, 2) gives 0.25 to 0.5 across and 0.5 to 0.75 down.
                ink = ink.With({{x, y}, {x + 1, y + 1}});
            }
        }
    }
    return {ink.min / Point(size), ink.max / Point(size)};
}

// The target area, margin included, has to lie within this bitmap. Clamping y makes the rows above
// and below repeat the first and last row, and each row repeats its end pixels to the left and
// right, so the corners are filled too.
void Bitmap::Paste(const Bitmap& other, Pixels corner, int margin) {
    for (int y = -margin; y < other.size.y + margin; ++y) {
        const auto from = other.pixels.begin() + std::clamp(y, 0, other.size.y - 1) * other.size.x;
        auto to = pixels.begin() + (corner.y + y) * size.x + corner.x - margin;
        to = std::fill_n(to, margin, from[0]);
        to = std::copy_n(from, other.size.x, to);
        std::fill_n(to, margin, from[other.size.x - 1]);
    }
}

std::string Bitmap::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size.x;
    image.height = size.y;
    // A pixel of 0xAARRGGBB lies in memory as B, G, R, A on a little-endian machine and as A, R,
    // G, B on a big-endian one.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for the encoded size, so one call is enough; that call then sets `length` to
    // what it really wrote.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto bytes = std::make_unique_for_overwrite<char[]>(length);
    if (!png_image_write_to_memory(&image, bytes.get(), &length, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return {bytes.get(), length};
}

Box InkBounds(const std::string& svg) {
    const Box shapes = ShapeBounds(svg);
    if (shapes.IsEmpty()) {
        return {};
    }
    const Box window = shapes.Grown(1);
    // Two pixels a unit, with each side capped on its own: a window of 52 by 302 is drawn at 104
    // by 256. The uneven scale does no harm, as Ink answers in fractions, which the next line maps
    // back onto the window.
    const Box ink = Bitmap::Draw(svg, window, glm::min(glm::ceil(window.Size() * 2.0), SKETCH_SIZE)).Ink();
    return {window.min + ink.min * window.Size(), window.min + ink.max * window.Size()};
}

} // namespace baking
