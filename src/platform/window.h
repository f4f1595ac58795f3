#pragma once

#include "engine/core/device.h"
#include "engine/render/graphics_device.h"

struct SDL_Window;

namespace platform {

namespace gl {
class Graphics;
}

/// The game's one window, with the device that draws in it. It must outlive the run that uses either.
class Window final : public engine::Clipboard {
public:
    enum class Kind {
        OnScreen,
        /// Needs no display, and is seen only through Screenshot.
        Offscreen,
    };

    /// `size` is in the desktop's points. Throws when there is no display or no OpenGL ES 3.0.
    Window(Kind kind, const std::string& title, engine::Vec2i size);
    ~Window() override;

    engine::GraphicsDevice& Graphics();
    /// Draws the running game as it stands. For an offscreen window of the screen's size.
    engine::Bitmap Screenshot();

    engine::Vec2i PixelSize() const;
    /// From the desktop's points, counted from the window's top left.
    engine::Vec2 ToScreen(engine::Vec2 point) const;

    void SetIcon(const engine::Sprite& icon);
    void SetText(const std::string& text) override;

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    /// A second context shares the drawing one's textures, and makes them on other threads. Its thread draws into a
    /// hidden window of its own, since a window is drawn into by one thread at a time.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> makingWindow;
    std::unique_ptr<void, void (*)(void*)> makingContext;
    std::unique_ptr<gl::Graphics> graphics;
};

} // namespace platform
