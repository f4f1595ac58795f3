#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace LookCloser {

/// Gives the UI image on its object, or else the sprite, a dark see-through tint and a plain or blurred material.
class BackgroundMaterialController final : public engine::Component {
public:
    static void Describe(engine::Fields<BackgroundMaterialController>& fields);

private:
    void OnCreate() override;

    engine::AssetRef<engine::Material> blurMaterial;
    engine::AssetRef<engine::Material> defaultMaterial;
};

} // namespace LookCloser
