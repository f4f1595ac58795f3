#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Something that a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    /// `paint` carries the clip; `tint` is `color` with the groups' alpha and any pressed look.
    virtual void Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, Color tint) = 0;
    /// The size that its content asks for at that width.
    virtual Vec2 PreferredSize(float width) const;

    Color color;
    AssetRef<Material> material;
    /// A touch on its rectangle stops here, however transparent it is, and goes to the nearest pointer handler on
    /// its object or above.
    bool takesInput = false;
};

} // namespace engine
