#pragma once

#include "engine/data/fields.h"

/// The settings of the finger overlay.
class FingerControllerDebugOptions {
public:
    static void Describe(engine::Fields<FingerControllerDebugOptions>& fields);
    static void Initialize() {}

    bool IsHandActive() const;
    void SetIsHandActive(bool isActive);
    bool IsHandAlwaysActive() const;
    void SetIsHandAlwaysActive(bool isAlwaysActive);
    float Scale() const;
    void SetScale(float scale);
    int ImageIndex() const;
    void SetImageIndex(int index);
    float HandRotation() const;
    void SetHandRotation(float degrees);
};
