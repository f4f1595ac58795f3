#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Bends the sprite on its object with a chain of bones, which are objects below it. Their pose when the skin is
/// created is the one in which the sprite is unbent; each part of the sprite follows the bones nearest to it.
class SpriteSkin final : public Component {
public:
    static void Describe(Fields<SpriteSkin>& fields);

    /// Draws a `region` of the paint's texture that, unbent, would fill `rect`.
    void Draw(DrawList& list, const Paint& paint, const Mat4& toScreen, const Rect& rect, const Rect& region,
              Color color);

    std::vector<Ref<SceneObject>> bones;

private:
    /// One bone, in the units of the skin's object.
    struct Joint {
        Ref<SceneObject> bone;
        /// The unbent bone reaches from its own place to that of the next.
        Vec2 start;
        Vec2 end;
        Mat4 fromRest;
        /// Takes an unbent point to where this bone alone would have it now.
        Mat4 motion{1};
    };

    void OnCreate() override;

    Mat4 PoseOf(const SceneObject& bone) const;
    Vec3 Bend(Vec2 point) const;

    std::vector<Joint> joints;
};

} // namespace engine
