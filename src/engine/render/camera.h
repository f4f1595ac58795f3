#pragma once

#include "engine/scene/component.h"

namespace engine {

/// An orthographic view of the world that fills the screen, looking along +z. Cameras draw in order of depth.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The active camera tagged "MainCamera".
    static Ref<Camera> Main();

    /// A z on the screen side is the distance in front of the camera.
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    /// (0, 0) is the bottom left corner of the view and (1, 1) the top right.
    Vec3 WorldToViewport(Vec3 worldPoint) const;
    /// Whether any of the box lies within the view's six planes.
    bool Sees(const Bounds& worldBox) const;

    Mat4 WorldToScreenMatrix() const;
    /// In world units.
    Vec2 ViewSize() const;
    bool DrawsLayer(int layer) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 9.6f;
    /// On a screen too narrow to show this many world units across, the view grows until it does.
    float leastWidth = 0;
    float farDistance = 1000;
    int depth = 0;
    /// The object layers that it draws.
    std::vector<int> layers{0};
    /// The first camera's colour clears the screen.
    Color background{0, 0, 0, 1};

private:
    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit() const;
};

} // namespace engine
