/*
 * Runs a Dear ImGui context of its own inside the engine's UI. Pointer events are queued as mouse
 * states; Show takes one per frame, feeds the keys, lets the caller make widgets and fits the
 * object's height to them. Draw then turns the finished frame into engine triangles, textured with
 * the glyphs from BakeFont. As there can be several contexts, Show and Draw each make their own
 * current first.
 */
#include "devtools/panel/gui_surface.h"

#include "engine/assets/asset_store.h"
#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <imgui.h>

namespace devtools {
using namespace engine;

namespace {

/// More than any list needs; the canvas does the clipping.
constexpr float ENDLESS_HEIGHT = 30000;
constexpr float SMALLEST_FONT_PIXELS = 6;
// Dear ImGui demands a time step above zero, which a frame may not have.
constexpr float SHORTEST_FRAME = 1e-4f;

constexpr auto EDITING_KEYS = std::to_array<std::pair<ImGuiKey, std::string_view>>({
    {ImGuiKey_LeftArrow, "Left"},
    {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_Home, "Home"},
    {ImGuiKey_End, "End"},
    {ImGuiKey_Delete, "Delete"},
    {ImGuiKey_Backspace, "Backspace"},
    {ImGuiKey_Enter, "Return"},
    {ImGuiKey_KeyPadEnter, "Keypad Enter"},
    {ImGuiKey_Escape, "Escape"},
});

/// Dear ImGui's y points down.
Vec2 Flipped(float x, float y) {
    return {x, -y};
}

Vec2 TopLeftOf(const SceneObject& object) {
    const Rect rect = object.LocalRect();
    return {rect.min.x, rect.Max().y};
}

} // namespace

void GuiSurface::ContextDeleter::operator()(ImGuiContext* context) const {
    ImGui::DestroyContext(context);
}

void GuiSurface::Describe(Fields<GuiSurface>& fields) {
    fields.Base<Graphic>();
    fields.Add("fontSize", &GuiSurface::fontSize);
}

void GuiSurface::OnCreate() {
    takesInput = true;
    context.reset(ImGui::CreateContext());
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (const auto& [key, name] : EDITING_KEYS) {
        // Each key is its own index into KeysDown, so FeedKeys can write there by ImGuiKey.
        io.KeyMap[key] = key;
    }
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
}

// Drops what was queued. The release comes first because a press counts only when the button was
// up before; the next three calls of Show take the entries in turn.
void GuiSurface::OnDisable() {
    // A press on nothing, so that it comes back with no widget held and no number half typed.
    mouseQueue = {{}, {Vec2(-1), true}, {}};
}

void GuiSurface::OnPointerDown(const PointerEvent& event) {
    // Corner 1 is the top left. A press 30 pixels right of it and 50 below gives (30, -50),
    // flipped to (30, 50).
    const Vec2 offset = event.position - Canvas::Of(Object()).WorldToScreen(Object().WorldCorners()[1]);
    pressedAt = Flipped(offset.x, offset.y);
    mouseQueue.push_back({pressedAt, true});
}

/// A release is off every widget, as that of a finger which went on to scroll must be, unless a click follows it.
void GuiSurface::OnPointerClick(const PointerEvent&) {
    // The last entry must be the release that OnPointerUp queued, with no Show in between to take
    // it. Using the place of the press lets a finger drift a little and still hit its widget.
    mouseQueue.back().position = pressedAt;
}

void GuiSurface::Show(FunctionRef<void()> submit) {
    ImGui::SetCurrentContext(context.get());
    // pixelsPerUnit starts at 0, so the first call bakes the font. This must come before NewFrame,
    // as the atlas may not change within a frame. A new fontSize alone bakes nothing until the
    // scale changes.
    if (const float scale = Canvas::Of(Object()).ScaleFactor(); scale != pixelsPerUnit) {
        pixelsPerUnit = scale;
        BakeFont();
    }
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {std::max(Pixels(Object().Size().x), 1.0f), ENDLESS_HEIGHT};
    io.DeltaTime = std::max(Time().UnscaledDelta(), SHORTEST_FRAME);
    FeedMouse();
    FeedKeys();

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Surface", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground);
    widgetsNamed = 0;
    submit();
    // The cursor now stands below the last widget, and must be read before End. At scale 0.5 a
    // cursor at 600 pixels makes 1200 units.
    Object().SetSize({Object().Size().x, ImGui::GetCursorPosY() / pixelsPerUnit});
    ImGui::End();
    ImGui::Render();
}

void GuiSurface::NameLastWidget(std::string_view name, std::string_view suffix) {
    // Covers are reused by order from frame to frame, and one is added when the count runs past
    // them. The surface's children must therefore be covers only.
    if (widgetsNamed == Object().ChildCount()) {
        const Ref<SceneObject> added = SceneObject::Create({}, &Object());
        added->SetAnchors({0, 1}, {0, 1});
        added->SetPivot({0, 1});
        added->AddComponent<Image>([](Image& target) {
            target.color.a = 0;
            target.takesInput = true;
        });
    }
    SceneObject& cover = Object().Child(widgetsNamed++);
    const ImVec2 corner = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    cover.name.assign(name).append(suffix);
    cover.SetAnchoredPosition(Flipped(corner.x, corner.y) / pixelsPerUnit);
    cover.SetSize(Vec2(size.x, size.y) / pixelsPerUnit);
}

void GuiSurface::BakeFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    atlas.Clear();
    atlas.AddFontFromFileTTF(Assets().FilePath("fonts/Quicksand-Bold.ttf").c_str(),
                             std::max(Pixels(fontSize), SMALLEST_FONT_PIXELS), &config);
    unsigned char* coverage = nullptr;
    Vec2i size;
    atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);

    // Premultiplied white has its coverage in every channel.
    Bitmap bitmap = Bitmap::Blank(size);
    for (std::size_t i = 0; i < bitmap.rgba.size(); ++i) {
        bitmap.rgba[i] = coverage[i / Bitmap::CHANNELS];
    }
    glyphs = Texture::Create(size);
    glyphs->SetPixels({}, size, bitmap.rgba);
}

void GuiSurface::FeedMouse() {
    if (!mouseQueue.empty()) {
        mouse = mouseQueue.front();
        mouseQueue.erase(mouseQueue.begin());
    } else if (!mouse.isDown) {
        // A release keeps its position for one frame, so the widget under it sees the button come
        // up there; after that nothing is hovered. While the button is held, the last state stays.
        mouse.position.reset();
    }
    const Vec2 position = mouse.position.value_or(Vec2(-FLT_MAX));
    ImGui::GetIO().MousePos = {position.x, position.y};
    ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = mouse.isDown;
}

void GuiSurface::FeedKeys() const {
    ImGuiIO& io = ImGui::GetIO();
    const Keystrokes& keys = Input().AllKeystrokes();
    for (const auto& [key, name] : EDITING_KEYS) {
        io.KeysDown[key] = keys.Has(name);
    }
    io.AddInputCharactersUTF8(keys.text.c_str());
}

void GuiSurface::Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, Color tint) {
    ImGui::SetCurrentContext(context.get());
    const ImDrawData* frame = ImGui::GetDrawData();
    if (!frame) {
        return;
    }
    // On whole pixels, or the text would blur as it scrolls.
    const Vec2 origin = glm::round(Vec2(TransformPoint(toScreen, {TopLeftOf(Object()), 0})));
    Paint part = paint;
    part.texture = glyphs.get();
    for (const ImDrawList* source : std::span(frame->CmdLists, frame->CmdListsCount)) {
        vertices.clear();
        for (const ImDrawVert& vertex : source->VtxBuffer) {
            const ImVec4 own = ImGui::ColorConvertU32ToFloat4(vertex.col);
            vertices.push_back({origin + Flipped(vertex.pos.x, vertex.pos.y),
                                {vertex.uv.x, vertex.uv.y},
                                PackColor({own.x * tint.r, own.y * tint.g, own.z * tint.b, own.w * tint.a})});
        }
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const ImVec4& box = command.ClipRect;
            // ClipRect holds left, top, right and bottom with y down. (10, 20, 110, 60) gives the
            // corners (10, -60) and (110, -20) from the origin, so the lower left comes first.
            const Rect clip = Rect::Between(origin + Flipped(box.x, box.w), origin + Flipped(box.z, box.y));
            part.clip = paint.clip ? paint.clip->Intersection(clip) : clip;
            if (!part.clip->IsEmpty()) {
                // No vertex offset is added to the indices: Dear ImGui keeps it at zero unless the
                // backend flags announce support, and OnCreate sets no such flag.
                list.AddTriangles(part, vertices, {source->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
            }
        }
    }
}

} // namespace devtools
