#pragma once

#include "engine/render/bitmap.h"

namespace engine {

class DeviceCopy;
class GraphicsDevice;

/// The pixels of a picture on their way to the device, a slice of rows at a time, so that a large picture reaches it
/// over several frames and no frame waits for all of it. Empty once the device holds them all.
class RowUpload {
public:
    /// Starts again with these pixels, none of them sent.
    void Start(Bitmap pixels);
    bool IsDone() const { return bitmap.IsEmpty(); }
    /// Of the picture, also once it is sent.
    Vec2i Size() const { return bitmap.size; }
    /// Writes a block of pixels into the rows that are yet to be sent, if any are; `corner` counts from the top left.
    void Write(Vec2i corner, Vec2i size, std::span<const std::uint8_t> rgba);

    /// Sends rows into `copy`, no more than `budget` bytes of them unless a single row or the whole of a small
    /// picture is larger, and takes what was sent from the budget. True once the device holds all of them.
    bool SendSome(GraphicsDevice& device, DeviceCopy& copy, std::size_t& budget);
    /// Sends what is left at once.
    void SendAll(GraphicsDevice& device, DeviceCopy& copy);

private:
    /// A picture of no more than this is sent whole even when the frame has sent all it should: it costs next to
    /// nothing, and need not wait behind a large one.
    static constexpr std::size_t SMALL_PICTURE_BYTES = std::size_t{64} << 10;

    /// Sends `rows` rows from `sentRows` on.
    void Send(GraphicsDevice& device, DeviceCopy& copy, int rows);

    Bitmap bitmap;
    int sentRows = 0;
};

/// The pixels of a coverage texture on their way to the device, a byte each: they are sent whole, as soon as the
/// texture is first drawn.
class CoverageUpload {
public:
    /// Of nothing but zeros.
    explicit CoverageUpload(Vec2i size);
    Vec2i Size() const { return size; }
    /// Writes a block of coverage into what is yet to be sent, if the device has none of it yet.
    void Write(Vec2i corner, Vec2i blockSize, std::span<const std::uint8_t> bytes);
    /// Makes the device's copy, if it has none.
    void Send(GraphicsDevice& device, DeviceCopy& copy);

private:
    Vec2i size;
    std::vector<std::uint8_t> bytes;
};

} // namespace engine
