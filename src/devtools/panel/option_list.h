#pragma once

#include "devtools/panel/debug_option.h"
#include "devtools/panel/gui_surface.h"

namespace devtools {

/// Shows debug options, category by category, on the GuiSurface of its object. Each control has a scene object named
/// after its member: "Level", with "Level-" and "Level+" beside it, or "GameStateWon" for one value of a choice.
class OptionList final : public engine::Component {
public:
    /// In UI units.
    static constexpr float ROW_HEIGHT = 100;

    /// The container must outlive the list.
    void Add(engine::Described container);

private:
    void OnEnable() override { nextRefresh = 0; }
    void OnUpdate() override;

    void ApplyStyle() const;
    void ShowHeading(const std::string& category) const;
    void ShowOption(const DebugOption& option);
    /// Leaves the cursor where a control of that width ends at the right edge.
    void ShowLabel(const DebugOption& option, float controlWidth) const;
    void ShowSwitch(const DebugOption& option);
    void ShowNumber(const DebugOption& option);
    void ShowChoice(const DebugOption& option);
    void Apply(const DebugOption& option, double value = 0);

    engine::Ref<GuiSurface> surface;
    /// Those of a category stand together.
    std::vector<DebugOption> options;
    double nextRefresh = 0;
};

} // namespace devtools
