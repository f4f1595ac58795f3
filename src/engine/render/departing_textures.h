#pragma once

#include "engine/render/graphics_device.h"

#include <mutex>

namespace engine {

/// A device's textures whose pictures have gone or been replaced, until the drawing thread, which alone may hand them
/// on, destroys them: freeing a large one gives its memory back to the system, which takes longer than a frame has
/// when a level's pictures all go at once. Each device has its own, so that what goes after its device has gone never
/// reaches the objects of another device, which may have been given the same names.
class DepartingTextures : public std::enable_shared_from_this<DepartingTextures> {
public:
    DepartingTextures() = default;
    DepartingTextures(const DepartingTextures&) = delete;
    DepartingTextures& operator=(const DepartingTextures&) = delete;

    /// From any thread: into the list while its device lives, else destroyed at once, there being no drawing that
    /// could hold on to it.
    static void Add(const std::weak_ptr<DepartingTextures>& list, std::unique_ptr<DeviceTexture> texture);
    /// From the drawing thread, once a frame. The device's maker elsewhere, if it has one, is given all that are ripe
    /// to destroy on another thread; else a few are destroyed here, oldest first.
    void FreeSome(const std::shared_ptr<TextureMaker>& maker);

private:
    /// Without a maker elsewhere, the drawing thread destroys one of the ripe a frame, or one in this many when there
    /// are more, so that they never pile up.
    static constexpr std::size_t SHARE_A_FRAME = 8;

    /// How many of the oldest have been gone for a whole frame. Guarded.
    std::size_t Ripe() const;
    /// Takes the oldest `count`. Guarded.
    std::vector<std::unique_ptr<DeviceTexture>> Take(std::size_t count);

    /// Guards what follows against other threads.
    std::mutex mutex;
    std::uint64_t frame = 0;
    /// Oldest first, each with the frame in which it went. A device may hold on to what it drew in the last frame
    /// until it draws the next, and then give back the memory of what another thread destroyed meanwhile on the
    /// drawing thread; so a texture is destroyed only once a whole frame has been drawn without it.
    std::vector<std::pair<std::uint64_t, std::unique_ptr<DeviceTexture>>> textures;
};

} // namespace engine
