#include "platform/window.h"

#include "engine/assets/asset_store.h"
#include "engine/render/renderer.h"
#include "platform/gl/context_request.h"
#include "platform/gl/graphics.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
/// What the graphics driver keeps in its globals would look leaked once it was unloaded, so it never is.
extern "C" int dlclose(void*) {
    return 0;
}

/// The desktop's message bus loses a buffer when SDL connects to it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace platform {
namespace {

using engine::Bitmap;
using engine::Vec2;
using engine::Vec2i;

constexpr Vec2i LEAST_SIZE{180, 320};
/// Blocks this large are mapped on their own and given back to the system when freed.
constexpr int OWN_MAPPING_BYTES = 1 << 20;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void UndoPremultiplication(Bitmap& bitmap) {
    for (std::span rest(bitmap.rgba); !rest.empty(); rest = rest.subspan(Bitmap::CHANNELS)) {
        for (std::uint8_t& channel : rest.first<3>()) {
            channel = static_cast<std::uint8_t>(std::min(channel * 255 / std::max<int>(rest[3], 1), 255));
        }
    }
}

} // namespace

Window::VideoSystem::VideoSystem(Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (std::string_view(SDL_GetPlatform()) == "Linux") {
        // Left to choose, SDL makes up for a missing display with a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, const std::string& title, Vec2i size)
    : video(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext),
      makingWindow(nullptr, SDL_DestroyWindow), makingContext(nullptr, SDL_GL_DeleteContext) {
    // Pictures come and go in blocks of megabytes: decoded on worker threads, then copied by the driver. Once the
    // first such block is freed, the C library would raise its threshold above them, so that later ones land in
    // its arenas, which keep the memory after a level is gone. A fixed threshold keeps them apart.
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    platform::gl::RequestContext();

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        Fail("cannot open a window");
    }
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
        Fail("OpenGL ES 3.0 is not available");
    }
    if (kind == Kind::OnScreen) {
        SDL_SetWindowMinimumSize(window.get(), std::min(size.x, LEAST_SIZE.x), std::min(size.y, LEAST_SIZE.y));
        SDL_GL_SetSwapInterval(1);
    }
    // Without a second context, textures are made on the drawing thread, which is slower but draws the same.
    makingWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    if (makingWindow) {
        makingContext.reset(SDL_GL_CreateContext(makingWindow.get()));
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    std::shared_ptr<gl::SharedContextMaker> maker;
    if (makingContext) {
        maker = std::make_shared<gl::SharedContextMaker>(
            [this] { return SDL_GL_MakeCurrent(makingWindow.get(), makingContext.get()) == 0; },
            [] {
                SDL_GL_MakeCurrent(nullptr, nullptr);
                // What SDL keeps for a thread it did not start would outlive the thread.
                SDL_TLSCleanup();
            });
    }
    SDL_GL_MakeCurrent(window.get(), context.get());
    graphics = std::make_unique<gl::Graphics>(
        [this, kind] {
            if (kind == Kind::OnScreen) {
                SDL_GL_SwapWindow(window.get());
            }
        },
        std::move(maker));
}

Window::~Window() = default;

engine::GraphicsDevice& Window::Graphics() {
    return *graphics;
}

Bitmap Window::Screenshot() {
    engine::Rendering().Invalidate();
    engine::Rendering().DrawWhole(*graphics);
    return graphics->ReadPixels(PixelSize());
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, Vec2i(1));
}

Vec2 Window::ToScreen(Vec2 point) const {
    Vec2i size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    const Vec2 fraction = point / Vec2(glm::max(size, Vec2i(1)));
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize());
}

void Window::SetIcon(const engine::Sprite& icon) {
    Bitmap atlas = Bitmap::ReadPng(engine::Assets().FilePath(icon.texture->variants.front().file));
    UndoPremultiplication(atlas);
    const engine::Rect region = icon.region.Intersection({{0, 0}, {1, 1}});
    const Vec2i corner = glm::round(region.min * Vec2(atlas.size));
    const Vec2i size = Vec2i(glm::round(region.Max() * Vec2(atlas.size))) - corner;
    const std::span row = atlas.Row(corner.y);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(&row[static_cast<std::size_t>(corner.x) * Bitmap::CHANNELS], size.x, size.y,
                                           32, static_cast<int>(row.size()), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window.get(), surface.get());
}

void Window::SetText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace platform
