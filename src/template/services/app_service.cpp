/*
 * Applies the engine-wide settings when the service initialises: the frame rate follows from the
 * device, the quality level from the game's settings, and the rest are fixed values. The steps for
 * frame rate and quality are static, so they can also be run again on their own.
 */
#include "template/services/app_service.h"

#include "engine/application.h"
#include "engine/assets/asset_store.h"
#include "engine/engine_settings.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace KivoGames::ApplicationSystem {
using namespace engine;

namespace {

constexpr int FULL_FRAME_RATE = 60;
constexpr int WEAK_DEVICE_FRAME_RATE = 30;
constexpr int WIDEST_WEAK_SCREEN = 600;
constexpr std::size_t TWEEN_CAPACITY = 250;
constexpr std::size_t SEQUENCE_CAPACITY = 100;

} // namespace

void AppService::Initialize() {
    SetFrameRate();
    SetQuality();
    ReserveTweens(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    App().keepsScreenAwake = true;
    Input().touchesSimulateMouse = false;
    Log().SetEnabled(false);
}

void AppService::SetFrameRate() {
    // Both conditions must hold: one core with a screen 600 wide gives 30, while one core at 601,
    // or two cores at 600, gives 60.
    const bool isWeak = Device().processorCount == 1 && Device().screenSize.x <= WIDEST_WEAK_SCREEN;
    App().targetFrameRate = isWeak ? WEAK_DEVICE_FRAME_RATE : FULL_FRAME_RATE;
}

void AppService::SetQuality() {
    const std::vector<std::string>& levels = App().Settings().qualityLevels;
    const auto named = std::ranges::find(levels, NameOf(QualityLevel()));
    // A name that the engine does not know selects nothing.
    App().SetQualityLevel(named == levels.end() ? -1 : static_cast<int>(named - levels.begin()));
}

void AppService::CollectGarbage() {
    Assets().UnloadUnused();
}

} // namespace KivoGames::ApplicationSystem
