#include "engine/render/departing_textures.h"
#include "engine/render/texture.h"
#include "support/test_run.h"

#include <gtest/gtest.h>

#include <thread>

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
    // Let go of, they wait for the drawing thread.
    EXPECT_EQ(device.alive, COUNT);
    int frames = 0;
    for (int before = device.alive; device.alive > 0 && frames < 1000; ++frames, before = device.alive) {
        device.Departing()->FreeSome(nullptr);
        EXPECT_LE(before - device.alive, COUNT / 8) << "frame " << frames;
    }
    EXPECT_EQ(device.alive, 0);
    EXPECT_GE(frames, 8);
}

/// Destroys elsewhere what it is given, unless its device has gone.
class CountingMaker final : public TextureMaker {
public:
    std::unique_ptr<DeviceTexture> Make(PngRows&) override { return nullptr; }
    void Destroy(std::vector<std::unique_ptr<DeviceTexture>>& textures) override {
        const std::scoped_lock lock(mutex);
        if (!isGone) {
            destroyedHere = destroyedHere || std::this_thread::get_id() == drawingThread;
            textures.clear();
        }
    }

    std::mutex mutex;
    const std::thread::id drawingThread = std::this_thread::get_id();
    bool isGone = false;
    bool destroyedHere = false;
};

class TexturesThatGo : public support::TestRun {
protected:
    /// Over two frames, since a texture waits for one to be drawn without it.
    void FreeDeparted() {
        for (int frame = 0; frame < 2; ++frame) {
            device.Departing()->FreeSome(maker);
            Step();
        }
    }

    std::vector<AssetRef<Texture>> Pictures(int count) {
        std::vector<AssetRef<Texture>> pictures;
        for (int i = 0; i < count; ++i) {
            pictures.push_back(Texture::Create({2, 2}));
            pictures.back()->On(device);
        }
        return pictures;
    }

    CountingDevice device;
    std::shared_ptr<CountingMaker> maker = std::make_shared<CountingMaker>();
};

TEST_F(TexturesThatGo, AMakerElsewhereDestroysAllThatGoOffTheDrawingThreadAndGivesBackWhatItCannot) {
    Pictures(20);
    ASSERT_EQ(device.alive, 20);
    // The device may still be holding on to what it drew last.
    device.Departing()->FreeSome(maker);
    Step();
    EXPECT_EQ(device.alive, 20);
    // Under a fixed step the work is done by the next one.
    device.Departing()->FreeSome(maker);
    Step();
    EXPECT_EQ(device.alive, 0);
    EXPECT_FALSE(maker->destroyedHere);

    maker->isGone = true;
    Pictures(3);
    FreeDeparted();
    EXPECT_EQ(device.alive, 3);
    // Given back, they wait a frame again, then go one a frame.
    for (int frame = 0; frame < 4; ++frame) {
        device.Departing()->FreeSome(nullptr);
    }
    EXPECT_EQ(device.alive, 0);
}

} // namespace
} // namespace engine
