#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

struct ImGuiContext;

namespace devtools {

/// A piece of our UI that Dear ImGui fills: it hands over our touches and keys, and draws what comes out through its
/// canvas. It is as tall as its widgets, so a scroll view can carry it. Dear ImGui's units are screen pixels.
class GuiSurface final : public engine::Graphic, public engine::IPointerHandler {
public:
    static void Describe(engine::Fields<GuiSurface>& fields);

    /// Runs one frame of Dear ImGui. `submit` makes the widgets, and must not throw.
    void Show(engine::FunctionRef<void()> submit);
    /// Lays a scene object over the widget just made, so that it can be found and tapped like any other control.
    void NameLastWidget(std::string_view name, std::string_view suffix = {});
    /// Of a length in UI units.
    float Pixels(float length) const { return length * pixelsPerUnit; }

    void Draw(engine::DrawList& list, const engine::Paint& paint, const engine::Mat4& toScreen,
              engine::Color tint) override;

    float fontSize = 40;

private:
    struct ContextDeleter {
        void operator()(ImGuiContext* context) const;
    };
    struct Mouse {
        /// None when the finger has gone.
        std::optional<engine::Vec2> position;
        bool isDown = false;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override { mouseQueue.push_back({}); }
    void OnPointerClick(const engine::PointerEvent&) override;

    void BakeFont();
    void FeedMouse();
    void FeedKeys() const;

    std::unique_ptr<ImGuiContext, ContextDeleter> context;
    engine::AssetRef<engine::Texture> glyphs;
    float pixelsPerUnit = 0;
    /// Dear ImGui takes one state of the mouse a frame, and a whole tap can arrive in one.
    std::vector<Mouse> mouseQueue;
    Mouse mouse;
    engine::Vec2 pressedAt;
    std::size_t widgetsNamed = 0;
    /// Only for Draw, and a member to spare it an allocation.
    std::vector<engine::Vertex> vertices;
};

} // namespace devtools
