#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// The frame that every drawing figure is measured against: a portrait screen, one quad that fills it, two large
// panels and many small moving sprites, all blended and all from one texture. Both the bare loop and the engine draw
// exactly this, so that their times can be compared.
namespace bench::reference {

constexpr int SCREEN_WIDTH = 540;
constexpr int SCREEN_HEIGHT = 960;
constexpr int TEXTURE_SIDE = 1024;
constexpr int MOVING_COUNT = 200;
constexpr double FRAME_SECONDS = 1.0 / 60;

/// In pixels, from the bottom left of the screen or the top left of the texture.
struct Box {
    float x, y, width, height;
};

/// Where each kind of quad takes its picture from. Each is about as large as it is drawn, so none needs mipmaps.
constexpr Box BACKDROP_REGION{0, 0, 512, 1024};
constexpr Box PANEL_REGION{512, 0, 500, 300};
constexpr Box SPRITE_REGION{512, 320, 48, 48};

constexpr Box BACKDROP{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
constexpr std::array<Box, 2> PANELS{{{20, 560, 500, 300}, {20, 100, 500, 300}}};
constexpr float SPRITE_SIDE = 48;

/// The centre of moving sprite `index` at `seconds`: each runs round its own ellipse at its own pace.
inline std::array<float, 2> SpriteCentre(int index, double seconds) {
    const double phase = index * 2.399963;
    const double speed = 0.5 + (index % 7) * 0.15;
    const double angle = phase + seconds * speed;
    return {static_cast<float>(SCREEN_WIDTH / 2.0 + (SCREEN_WIDTH / 2.0 - 30) * std::cos(angle)),
            static_cast<float>(SCREEN_HEIGHT / 2.0 + (SCREEN_HEIGHT / 2.0 - 30) * std::sin(angle * 1.3))};
}

/// Premultiplied RGBA, top row first: soft bands, a translucent panel and a round sprite with clear corners.
inline std::vector<std::uint8_t> TexturePixels() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(TEXTURE_SIDE) * TEXTURE_SIDE * 4);
    for (int y = 0; y < TEXTURE_SIDE; ++y) {
        for (int x = 0; x < TEXTURE_SIDE; ++x) {
            float r = 0.2f + 0.6f * static_cast<float>(y) / TEXTURE_SIDE;
            float g = 0.5f + 0.3f * std::sin(static_cast<float>(x + y) / 40.0f);
            float b = 0.7f;
            float a = 0.9f;
            if (x >= SPRITE_REGION.x && y >= SPRITE_REGION.y && x < SPRITE_REGION.x + SPRITE_REGION.width &&
                y < SPRITE_REGION.y + SPRITE_REGION.height) {
                const float dx = static_cast<float>(x) - SPRITE_REGION.x - 23.5f;
                const float dy = static_cast<float>(y) - SPRITE_REGION.y - 23.5f;
                a = std::clamp(24.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                r = 1.0f, g = 0.8f, b = 0.2f;
            } else if (x >= PANEL_REGION.x) {
                r = 1.0f, g = 1.0f, b = 1.0f, a = 0.6f;
            }
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * TEXTURE_SIDE + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(std::lround(r * a * 255));
            pixel[1] = static_cast<std::uint8_t>(std::lround(g * a * 255));
            pixel[2] = static_cast<std::uint8_t>(std::lround(b * a * 255));
            pixel[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    return rgba;
}

} // namespace bench::reference
