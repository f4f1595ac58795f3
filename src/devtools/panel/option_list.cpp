/*
 * Keeps the rows of the added containers and draws them through the GuiSurface on the same object.
 * OnUpdate rereads the values once nextRefresh is reached, then submits style, headings and rows
 * within one Show. A control does not change the shown value itself: it calls Apply, which writes
 * to the container and sets nextRefresh to 0, so the next update reads back what was stored.
 */
#include "devtools/panel/option_list.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"

#include <imgui.h>

#include <cmath>

namespace devtools {
using namespace engine;

namespace {

/// Reading an option may search the scenes for a service, which is too much for every frame.
constexpr double REFRESH_SECONDS = 0.25;

constexpr float GAP = 12;
constexpr float TEXT_MARGIN = 24;
constexpr float CORNER_RADIUS = 20;
constexpr float NUMBER_WIDTH = 220;
constexpr int CHOICES_IN_A_ROW = 3;

constexpr ImU32 CREAM = IM_COL32(0xFF, 0xF4, 0xDF, 0xFF);
constexpr ImU32 HONEY = IM_COL32(0xF9, 0xB9, 0x41, 0xFF);
constexpr ImU32 TEAL = IM_COL32(0x1F, 0x7F, 0x86, 0xFF);
constexpr ImU32 LIT_TEAL = IM_COL32(0x2F, 0xA7, 0xA0, 0xFF);
constexpr ImU32 SUNKEN = IM_COL32(0x06, 0x1C, 0x23, 0xFF);

constexpr auto COLORS = std::to_array<std::pair<ImGuiCol, ImU32>>({
    {ImGuiCol_Text, CREAM},
    {ImGuiCol_TextSelectedBg, TEAL},
    {ImGuiCol_CheckMark, HONEY},
    {ImGuiCol_Border, TEAL},
    {ImGuiCol_Button, TEAL},
    {ImGuiCol_ButtonHovered, TEAL},
    {ImGuiCol_ButtonActive, LIT_TEAL},
    {ImGuiCol_FrameBg, SUNKEN},
    {ImGuiCol_FrameBgHovered, SUNKEN},
    {ImGuiCol_FrameBgActive, TEAL},
});

} // namespace

void OptionList::Add(Described container) {
    for (DebugOption& option : OptionsOf(container)) {
        // Searches from the back for the last row of the same category; base() is the place just
        // after it. Adding an A row to A, B gives A, A, B, and a new category goes to the end.
        // OnUpdate relies on this, as it starts a heading wherever the category changes.
        const auto last = std::ranges::find(options.rbegin(), options.rend(), option.category, &DebugOption::category);
        options.insert(last == options.rend() ? options.end() : last.base(), std::move(option));
    }
    nextRefresh = 0;
}

void OptionList::OnUpdate() {
    if (Time().UnscaledNow() >= nextRefresh) {
        nextRefresh = Time().UnscaledNow() + REFRESH_SECONDS;
        for (DebugOption& option : options) {
            Contain(this, [&] { option.Refresh(); });
        }
    }
    surface = Get<GuiSurface>();
    surface->Show([&] {
        ApplyStyle();
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (i == 0 || options[i].category != options[i - 1].category) {
                ShowHeading(options[i].category);
            }
            // Rows share labels such as "-" and "##switch", and Dear ImGui tells widgets apart by
            // label and pushed ID.
            ImGui::PushID(static_cast<int>(i));
            ShowOption(options[i]);
            ImGui::PopID();
        }
    });
}

void OptionList::ApplyStyle() const {
    // Must run inside Show, once the context is current and the font is baked for the scale. At
    // one pixel a unit the vertical padding is (100 - 40) / 2 = 30 around a 40 pixel font, which
    // makes a frame as tall as ROW_HEIGHT.
    ImGuiStyle& style = ImGui::GetStyle();
    const float gap = std::round(surface->Pixels(GAP));
    style.ItemSpacing = {gap, gap};
    style.FramePadding = {surface->Pixels(TEXT_MARGIN),
                          std::ceil((surface->Pixels(ROW_HEIGHT) - ImGui::GetFontSize()) / 2)};
    style.FrameRounding = surface->Pixels(CORNER_RADIUS);
    style.FrameBorderSize = 1;
    for (const auto& [use, color] : COLORS) {
        style.Colors[use] = ImColor(color);
    }
}

void OptionList::ShowHeading(const std::string& category) const {
    ImGui::Dummy({0, surface->Pixels(GAP)});
    // The category is an argument, not the format, so a percent sign in it is shown as it is.
    ImGui::TextColored(ImColor(HONEY), "%s", category.c_str());
}

void OptionList::ShowOption(const DebugOption& option) {
    switch (option.kind) {
    case DebugOption::Kind::Switch:
        return ShowSwitch(option);
    case DebugOption::Kind::Number:
        return ShowNumber(option);
    case DebugOption::Kind::Choice:
        return ShowChoice(option);
    case DebugOption::Kind::Button:
        if (ImGui::Button(option.label.c_str(), {ImGui::GetWindowWidth(), 0})) {
            Apply(option);
        }
        return surface->NameLastWidget(option.name);
    }
}

void OptionList::ShowLabel(const DebugOption& option, float controlWidth) const {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(option.label.c_str());
    // The offset counts from the window's left edge: in a window 1000 wide, a control of 100
    // starts at 900.
    ImGui::SameLine(ImGui::GetWindowWidth() - controlWidth);
}

void OptionList::ShowSwitch(const DebugOption& option) {
    ShowLabel(option, ImGui::GetFrameHeight());
    if (bool isOn = option.value != 0; ImGui::Checkbox("##switch", &isOn)) {
        Apply(option, isOn);
    }
    surface->NameLastWidget(option.name);
}

void OptionList::ShowNumber(const DebugOption& option) {
    const float side = ImGui::GetFrameHeight();
    const auto showStepper = [&](const char* sign, double step) {
        // Held down, the button fires again and again. Each time adds to the value reread since
        // the last, and DebugOption::Apply clamps it at the limits.
        ImGui::PushButtonRepeat(true);
        if (ImGui::Button(sign, {side, side})) {
            Apply(option, option.value + step);
        }
        ImGui::PopButtonRepeat();
        surface->NameLastWidget(option.name, sign);
    };
    const float width = std::round(surface->Pixels(NUMBER_WIDTH));
    ShowLabel(option, width + 2 * (side + ImGui::GetStyle().ItemSpacing.x));
    showStepper("-", -option.step);

    ImGui::SameLine();
    ImGui::SetNextItemWidth(width);
    const std::string format = fmt::format("%.{}g", option.digits);
    if (double typed = option.value; ImGui::InputDouble("##number", &typed, 0, 0, format.c_str())) {
        Apply(option, typed);
    }
    surface->NameLastWidget(option.name);

    ImGui::SameLine();
    showStepper("+", option.step);
}

void OptionList::ShowChoice(const DebugOption& option) {
    ImGui::TextUnformatted(option.label.c_str());
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // Three buttons and two gaps fill the row: (1000 + 12) / 3 - 12 = 325.3, and 3 * 325.3 + 2 *
    // 12 = 1000.
    const float width = (ImGui::GetWindowWidth() + gap) / CHOICES_IN_A_ROW - gap;
    for (int position = 0; const std::string_view choice : option.choices) {
        if (position % CHOICES_IN_A_ROW != 0) {
            ImGui::SameLine();
        }
        const bool isChosen = position == static_cast<int>(option.value);
        ImGui::PushStyleColor(ImGuiCol_Button, isChosen ? HONEY : SUNKEN);
        ImGui::PushStyleColor(ImGuiCol_Text, isChosen ? SUNKEN : CREAM);
        // A string_view need not end in a null, which Button needs, hence the copy.
        if (ImGui::Button(std::string(choice).c_str(), {width, 0})) {
            Apply(option, position);
        }
        ImGui::PopStyleColor(2);
        surface->NameLastWidget(option.name, choice);
        ++position;
    }
}

void OptionList::Apply(const DebugOption& option, double value) {
    // This runs within submit, which must not throw, so the option's own code is called through
    // Contain.
    Contain(this, [&] { option.Apply(value); });
    nextRefresh = 0;
}

} // namespace devtools
