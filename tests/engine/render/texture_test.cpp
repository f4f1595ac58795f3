#include "engine/render/graphics_device.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Counts the textures it made that are still alive.
class CountingDevice final : public GraphicsDevice {
public:
    struct Counted final : DeviceTexture {
        explicit Counted(int& count) : alive(count) { ++alive; }
        ~Counted() override { --alive; }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
        void SetPixels(Vec2i, Vec2i, std::span<const std::uint8_t>) override {}

        int& alive;
    };

    std::unique_ptr<DeviceTexture> Upload(const Bitmap&) override { return std::make_unique<Counted>(alive); }
    void Show(const Frame&) override {}

    int alive = 0;
};

TEST(Texture, PicturesThatGoAtOnceLeaveTheDeviceAFewAFrameAndAllOfThemInTheEnd) {
    CountingDevice device;
    constexpr int COUNT = 20;
    {
        std::vector<AssetRef<Texture>> pictures;
        for (int i = 0; i < COUNT; ++i) {
            pictures.push_back(Texture::Create({2, 2}));
            pictures.back()->On(device);
        }
        ASSERT_EQ(device.alive, COUNT);
    }
    // What other tests let go of may come first; none of it is this device's.
    EXPECT_EQ(device.alive, COUNT);
    int frames = 0;
    for (int before = device.alive; device.alive > 0 && frames < 1000; ++frames, before = device.alive) {
        Texture::FreeSomeDeparted();
        EXPECT_LE(before - device.alive, COUNT / 8) << "frame " << frames;
    }
    EXPECT_EQ(device.alive, 0);
    EXPECT_GE(frames, 8);
}

} // namespace
} // namespace engine
