#pragma once

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

/// Something that is drawn while it is enabled: by sorting layer, then by order, then in the order enabled.
class Drawable : public Component {
public:
    static void Describe(Fields<Drawable>& fields);

    /// Null asks about the last pass, which has no camera and in which a world unit is a screen pixel.
    /// Unless overridden: by the cameras that draw its object's layer, or by none when a canvas draws it.
    virtual bool IsDrawnBy(const Camera* camera) const;
    virtual void Draw(DrawList& list, const Mat4& worldToScreen) = 0;
    virtual Bounds WorldBounds() const = 0;

    SortingLayer sortingLayer;
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
