/*
 * Carries pixels from memory to a texture on the device. A RowUpload takes a bitmap in Start,
 * accepts changes while rows remain, and sends slices until none are left, counting them in
 * sentRows; a CoverageUpload sends its bytes in one go. Both free their pixels once sent, and
 * emptiness then marks the work as done, so later writes and sends do nothing.
 */
#include "engine/render/pixel_uploads.h"

#include "engine/render/device_copy.h"
#include "engine/render/graphics_device.h"

#include <algorithm>

namespace engine {

void RowUpload::Start(Bitmap pixels) {
    bitmap = std::move(pixels);
    sentRows = 0;
}

void RowUpload::Write(Vec2i corner, Vec2i size, std::span<const std::uint8_t> rgba) {
    if (IsDone()) {
        return;
    }
    const std::size_t rowLength = static_cast<std::size_t>(size.x) * Bitmap::CHANNELS;
    for (int y = 0; y < size.y; ++y) {
        std::ranges::copy(rgba.subspan(y * rowLength, rowLength),
                          bitmap.Row(corner.y + y).begin() + std::ptrdiff_t{corner.x} * Bitmap::CHANNELS);
    }
}

bool RowUpload::SendSome(GraphicsDevice& device, DeviceCopy& copy, std::size_t& budget) {
    if (IsDone()) {
        return true;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.size.x) * Bitmap::CHANNELS;
    const auto left = static_cast<std::size_t>(bitmap.size.y - sentRows);
    const bool isSmall = rowBytes * left <= SMALL_PICTURE_BYTES;
    if (budget == 0 && !isSmall) {
        return false;
    }
    // At least one row goes, or a budget below a row's length would never move the picture on.
    // With rows of 4000 bytes and 100 left, a budget of 10000 sends two rows and leaves 2000; the
    // next call sends one and leaves 0.
    const auto rows = static_cast<int>(isSmall ? left : std::clamp(budget / rowBytes, std::size_t{1}, left));
    Send(device, copy, rows);
    budget -= std::min(budget, rowBytes * static_cast<std::size_t>(rows));
    return IsDone();
}

void RowUpload::SendAll(GraphicsDevice& device, DeviceCopy& copy) {
    if (!IsDone()) {
        Send(device, copy, bitmap.size.y - sentRows);
    }
}

void RowUpload::Send(GraphicsDevice& device, DeviceCopy& copy, int rows) {
    // The first slice makes a new texture even if the copy holds one, since Start may have brought
    // a picture of another size.
    if (!copy || sentRows == 0) {
        // A picture sent at once needs no second pass over its pixels.
        copy.Set(rows == bitmap.size.y ? device.Upload(bitmap) : device.Allocate(bitmap.size), device);
        if (rows == bitmap.size.y) {
            sentRows = bitmap.size.y;
        }
    }
    if (sentRows < bitmap.size.y) {
        const std::size_t rowBytes = static_cast<std::size_t>(bitmap.size.x) * Bitmap::CHANNELS;
        copy->SetPixels({0, sentRows}, {bitmap.size.x, rows},
                        std::span(bitmap.rgba).subspan(rowBytes * sentRows, rowBytes * rows));
        sentRows += rows;
    }
    if (sentRows == bitmap.size.y) {
        // Assigning a new vector gives the memory back, which clear() would not; the bitmap's size
        // stays for Size().
        bitmap.rgba = std::vector<std::uint8_t>();
        sentRows = 0;
    }
}

CoverageUpload::CoverageUpload(Vec2i coverageSize)
    : size(coverageSize), bytes(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {}

void CoverageUpload::Write(Vec2i corner, Vec2i blockSize, std::span<const std::uint8_t> block) {
    if (bytes.empty()) {
        return;
    }
    for (int y = 0; y < blockSize.y; ++y) {
        std::ranges::copy(block.subspan(static_cast<std::size_t>(y) * blockSize.x, blockSize.x),
                          bytes.begin() + std::ptrdiff_t{corner.y + y} * size.x + corner.x);
    }
}

void CoverageUpload::Send(GraphicsDevice& device, DeviceCopy& copy) {
    if (!copy) {
        copy.Set(device.AllocateCoverage(size), device);
        copy->SetPixels({}, size, bytes);
        bytes = std::vector<std::uint8_t>();
    }
}

} // namespace engine
