/*
 * Fills the win and fail menus as they appear and sets their emoji moving. Both get the emoji from
 * ShowRandomEmoji, which ends the tweens of an earlier showing before new ones start. The win menu
 * moves on by itself through its progress routine, while the fail menu waits for the retry action.
 */
#include "template/ui/menus/result_menus.h"

#include "engine/tween/motions.h"
#include "template/extensions/sequence_extensions.h"
#include "template/services/levels/level_service.h"
#include "template/services/scene_service.h"

namespace KivoGames::MenuSystem {
using namespace engine;
using SequenceExtensions::GetRandom;

namespace {

constexpr float BOB_HEIGHT = 25;
constexpr float TILT_DEGREES = 15;
constexpr float CELEBRATION_SECONDS = 1.75f;

// The duration of a leg covers one direction only: a leg of 0.5 s makes a cycle of 1 s.
void Sway(const Tween& leg) {
    leg.Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine);
}

} // namespace

void ResultMenu::Describe(Fields<ResultMenu>& fields) {
    fields.Base<BaseMenu>();
    fields.Add("emojis", &ResultMenu::emojis);
    fields.Add("emojiImage", &ResultMenu::emojiImage).Required();
}

Ref<SceneObject> ResultMenu::ShowRandomEmoji() {
    emojiImage->sprite = GetRandom(emojis);
    // The sway tweens never end by themselves, so without this each showing would add another set
    // to the same object.
    KillTweensOf(&emojiImage->Object());
    return &emojiImage->Object();
}

void GameWonMenu::Describe(Fields<GameWonMenu>& fields) {
    fields.Base<ResultMenu>();
    fields.Add("conffeties", &GameWonMenu::conffeties);
}

void GameWonMenu::PreAppear() {
    const Ref<SceneObject> emoji = ShowRandomEmoji();
    emoji->SetLocalScale(0);
    // Starts at one end of the swing. The tween below runs from 15 to -15 degrees and back, which
    // keeps the tilt even about the upright.
    emoji->SetLocalEulerAngles({0, 0, TILT_DEGREES});
    for (const Ref<ParticleEffect>& confetti : conffeties) {
        confetti->Play();
    }
    // OutBack overshoots the full size a little before it settles, so the emoji pops up from
    // nothing.
    Scale(emoji, 1, 0.25f).Eased(Ease::OutBack);
    Sway(RotateLocal(emoji, {0, 0, -TILT_DEGREES}, 1));
    // Half the time of a tilt leg, so the emoji bobs twice in each full swing.
    Sway(MoveLocalY(emoji, BOB_HEIGHT, 0.5f));
}

// The appear sequence waits for this routine, so the reload is asked for 1.75 s after
// AppearStarted and before AppearCompleted.
Routine GameWonMenu::CRAppearProgress() {
    co_await Seconds(CELEBRATION_SECONDS);
    SceneService::Instance()->LoadGameScene();
}

void GameFailMenu::Describe(Fields<GameFailMenu>& fields) {
    fields.Base<ResultMenu>();
    fields.Add("levelText", &GameFailMenu::levelText).Required();
    fields.Add("consolationText", &GameFailMenu::consolationText).Required();
    fields.Add("consolationTexts", &GameFailMenu::consolationTexts);
    fields.Action("OnRetryButtonTap", &GameFailMenu::OnRetryButtonTap);
}

void GameFailMenu::OnRetryButtonTap() {
    SceneService::Instance()->LoadGameScene();
}

void GameFailMenu::PreAppear() {
    SpawnEmoji();
    levelText->text = fmt::format("LEVEL {0}", LevelSystem::LevelService::Instance()->DisplayedLevelNumber());
}

void GameFailMenu::SpawnEmoji() {
    const Ref<SceneObject> emoji = ShowRandomEmoji();
    // The tween that was just ended may have left the emoji partway through a bob.
    emoji->SetLocalPosition({0, 0, 0});
    emoji->SetLocalScale(1);
    Sway(MoveLocalY(emoji, BOB_HEIGHT, 1));

    // An entry is a term, or else the text itself.
    const std::string consolation = GetRandom(consolationTexts);
    const std::string translated = Localization().Translate(consolation);
    consolationText->text = translated.empty() ? consolation : translated;
}

} // namespace KivoGames::MenuSystem
