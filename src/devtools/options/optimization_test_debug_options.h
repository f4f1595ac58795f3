#pragma once

#include "engine/data/fields.h"

namespace Optimization_Test {

/// Switches the costly parts of a level off, to see what each costs. A group reads as on while any of it is on.
class OptimizationTestDebugOptions {
public:
    static void Describe(engine::Fields<OptimizationTestDebugOptions>& fields);

    bool IsCompositionHandlerEnabled() const;
    void SetIsCompositionHandlerEnabled(bool isEnabled);
    /// The masks of the picture frames.
    bool IsCompositionContainersEnabled() const;
    void SetIsCompositionContainersEnabled(bool isEnabled);
    bool IsSpriteSkinsEnabled() const;
    void SetIsSpriteSkinsEnabled(bool isEnabled);
    void ResetSpriteSkins();
    bool IsAnimatorsEnabled() const;
    void SetIsAnimatorsEnabled(bool isEnabled);
};

} // namespace Optimization_Test
