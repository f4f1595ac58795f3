#pragma once

#include "engine/data/fields.h"

/// Popups that the game itself never opens, and a way round rewarded adverts.
class TestDebugOptions {
public:
    static void Describe(engine::Fields<TestDebugOptions>& fields);
    static void Initialize() {}

    void ShowTransitionPopup();
    void HideTransitionPopup();
    void ShowColorPickerPopup();
    void HideColorPickerPopup();

    bool IsRewardedSkipped() const;
    void SetIsRewardedSkipped(bool isSkipped);
};
