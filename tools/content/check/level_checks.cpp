/*
 * Checks that levels can be played as they are laid out: that their terms exist, that their steps
 * are complete, and that their answer areas can be seen, touched and reached with the lens.
 * CheckLevels gathers the levels and reads the lenses from the game scene once, then runs a
 * LevelCheck on one level after another. That object first pairs the level's pictures with the
 * frames of its layout, because the later checks of areas work on these pairs. Faults of an area
 * are filed under its picture, the others under the level.
 */
#include "content/check/check.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/text/localization.h"
#include "gameplay/flow/flow_manager.h"
#include "gameplay/level/level_terms.h"
#include "gameplay/picture/composition.h"
#include "gameplay/picture/composition_container.h"
#include "gameplay/tools/uncover_tool_movement.h"

#include <fmt/core.h>

namespace checking {

using namespace engine;
using namespace LookCloser;

namespace {

constexpr const char* GAME_SCENE = "scenes/Game";
/// In world units: a sixth of a phone's width.
constexpr float FINGER_WIDTH = 1.8f;
/// For an outline that was drawn right on a limit.
constexpr float SLACK = 0.005f;

/// A picture's template, and where its frame lies in the world.
struct FramedPicture {
    std::string path;
    Ref<Composition> composition;
    Rect frame;

    /// Where an area's corners lie in the world while the picture is not zoomed.
    std::vector<Vec2> OutlineOf(const SubStepArea& area) const {
        std::vector<Vec2> outline;
        for (const std::vector<Vec2>& corners : area.Get<PolygonCollider>()->paths) {
            for (const Vec2& corner : corners) {
                // The template stands at its own origin, so the frame's centre is added to bring a
                // corner to its place in the level. With a frame centred on (0, 2), a corner at
                // (1, -0.5) in the template lies at (1, 1.5).
                outline.push_back(frame.Center() + Vec2(area.Object().PointToWorld(Vec3(corner, 0))));
            }
        }
        return outline;
    }

    bool HasArtOn(std::string_view layerName) const {
        return std::ranges::any_of(composition->Object().GetAllInChildren<SpriteRenderer>(),
                                   [&](const auto& sprite) { return sprite->sortingLayer.Name() == layerName; });
    }
};

// True if no corner is farther than `distance` from the rectangle, give or take SLACK. The clamped
// corner is the nearest point of the rectangle. With bounds from (-2, -3) to (2, 3) and a distance
// of 1, the corner (3, 0) is 1 away and passes, while (3, 4) is about 1.41 away from (2, 3) and
// fails.
bool IsWithin(float distance, Vec2 min, Vec2 max, const std::vector<Vec2>& outline) {
    return std::ranges::all_of(
        outline, [&](Vec2 corner) { return glm::distance(corner, glm::clamp(corner, min, max)) <= distance + SLACK; });
}

// True for an empty list as well, so a step without sub-steps is not also blamed for mixing words
// and images.
template <class Form>
bool AreAll(const SubStepList& subSteps) {
    return std::ranges::all_of(subSteps, [](const SubStepRef& one) { return dynamic_cast<const Form*>(one.get()); });
}

UncoverToolsDictionary LensesOfTheGame() {
    const Scene dormant(GAME_SCENE, -1);
    ObjectBuilder builder;
    // The objects have to be added and their fields read before uncoverTools is looked at, since
    // it is a field of a component in that scene.
    builder.AddScene(GAME_SCENE, dormant.Top());
    builder.ReadFields();
    return dormant.Top().GetInChildren<FlowManager>()->uncoverTools;
}

// Checks one level. It keeps references to what it is given, so the findings, the level and the
// lenses must outlive it.
class LevelCheck {
public:
    LevelCheck(Findings& found, const Level& checked, const UncoverToolsDictionary& gameLenses)
        : findings(found), level(checked), lenses(gameLenses) {}

    void Run() {
        // This comes first because CheckSubStep looks for areas in `pictures`; with that list
        // empty, all sub-steps would be reported as having no answer area.
        LoadPictures();
        CheckTerm(LevelTerms::COMPLETE, level.completeText);
        if (level.levelSteps.empty()) {
            Report("it has no steps");
        }
        for (const LevelStep& step : level.levelSteps) {
            CheckStep(step);
        }
    }

private:
    void Report(const std::string& problem) { findings.Add(level.Path(), problem); }

    void LoadPictures() {
        const auto& frames = level.compositionContainerGroup->compositionContainers;
        if (level.compositionRef.size() < frames.size()) {
            Report("it has fewer pictures than its layout has frames");
        }
        // Frames and pictures belong together by index, and the shorter list sets the end. With
        // three frames and two pictures, the shortage is reported and the two pairs are still
        // checked; pictures beyond the last frame are passed over.
        for (std::size_t i = 0; i < std::min(frames.size(), level.compositionRef.size()); ++i) {
            const std::string& path = level.compositionRef[i].path;
            const Bounds frame = frames[i]->Get<BoxCollider>()->WorldBounds();
            pictures.push_back({path, LoadTemplate(path)->Get<Composition>(), Rect::Between(frame.min, frame.max)});
        }
    }

    void CheckTerm(std::string_view topic, const std::string& key) {
        // It is enough here that the term is in the table at all. Gaps in single languages are
        // found by CheckTranslations when the term tables are checked.
        if (const std::string term = std::string(topic) + key; !Localization().Terms().contains(term)) {
            Report(fmt::format("the term {} is missing in every language", term));
        }
    }

    void CheckStep(const LevelStep& step) {
        const SubStepList& subSteps = step.predefinedLevelSubSteps;
        const auto report = [&](std::string_view problem) {
            Report(fmt::format("the step \"{}\" {}", step.levelQuestion, problem));
        };
        CheckTerm(LevelTerms::QUESTION, step.levelQuestion);
        if (subSteps.empty()) {
            report("has no sub-steps");
        }
        if (step.IsMultiple() && !AreAll<LevelSubStepWithText>(subSteps) && !AreAll<LevelSubStepWithImage>(subSteps)) {
            report("must list either words or images");
        }
        // A missing lens is reported here once for the step; CheckArea then finds no entry for the
        // layer and skips its tests of the lens.
        if (step.uncoverLayerType != UncoverLayer::Type::Default && !lenses.contains(step.uncoverLayerType)) {
            report("needs a lens that the game scene lacks");
        }
        for (const SubStepRef& subStep : subSteps) {
            CheckSubStep(subStep, step);
        }
    }

    void CheckSubStep(const SubStepRef& subStep, const LevelStep& step) {
        CheckTerm(LevelTerms::HINT, subStep->hintText);
        if (const auto* word = dynamic_cast<const LevelSubStepWithText*>(subStep.get())) {
            const std::string what = fmt::format("the word of \"{}\"", subStep->Name());
            // The game takes one text for every language, but what ships is written out in each.
            if (const auto* texts = std::get_if<Localizer::Translations>(&word->text.value)) {
                CheckTranslations(findings, level.Path(), what, *texts);
            } else {
                Report(fmt::format("{} is one text for every language, not one a language", what));
            }
        }
        bool hasArea = false;
        for (const FramedPicture& picture : pictures) {
            for (const Ref<SubStepArea>& area : picture.composition->GetAllHintAreas()) {
                // A sub-step may have several areas, even in different pictures, and all that
                // match are checked. One match is enough for the sub-step to count as having an
                // answer.
                if (area->levelSubStep == subStep) {
                    hasArea = true;
                    CheckArea(*area, picture, step);
                }
            }
        }
        if (!hasArea) {
            Report(fmt::format("the sub-step \"{}\" has no answer area", subStep->Name()));
        }
    }

    void CheckArea(const SubStepArea& area, const FramedPicture& picture, const LevelStep& step) {
        const auto report = [&](std::string_view problem) {
            findings.Add(picture.path, fmt::format("an area of \"{}\" {}", area.levelSubStep->Name(), problem));
        };
        const std::vector<Vec2> outline = picture.OutlineOf(area);
        if (!IsWithin(0, picture.frame.min, picture.frame.Max(), outline)) {
            report("lies outside its frame");
        }
        const Vec2 size = area.Get<PolygonCollider>()->WorldBounds().Size();
        // The narrower side decides. At a maximum zoom of 3, an area 0.6 wide grows to 1.8 and
        // passes, while one 0.5 wide reaches 1.5 and is reported.
        if (std::min(size.x, size.y) * picture.composition->maxZoomAmount < FINGER_WIDTH - SLACK) {
            report("is too small for a finger, even at full zoom");
        }
        if (const auto found = lenses.find(step.uncoverLayerType); found != lenses.end()) {
            const SceneObject& lens = found->second->Object();
            const UncoverToolMovement& movement = *lens.GetInChildren<UncoverToolMovement>();
            // The movement's bounds limit the lens's centre, and its radius is what it covers
            // beyond them, so corners may lie up to one radius outside the bounds.
            if (!IsWithin(lens.Get<CircleCollider>()->radius, movement.minWorldBounds, movement.maxWorldBounds,
                          outline)) {
                report("is beyond the lens's reach");
            }
            if (!picture.HasArtOn(step.UncoverLayerName())) {
                report(fmt::format("needs art on the layer {}", step.UncoverLayerName()));
            }
        }
    }

    Findings& findings;
    const Level& level;
    const UncoverToolsDictionary& lenses;
    std::vector<FramedPicture> pictures;
};

// Gives null for a document without a "type" and for an asset of another class. CheckLevels
// removes these nulls before it uses the list.
AssetRef<Level> LoadIfLevel(const std::string& path) {
    const ReadContext context{path};
    const bool isAsset = Reader(Assets().Document(path), context).Find("type").has_value();
    return isAsset ? std::dynamic_pointer_cast<Level>(Assets().LoadAny(path)) : nullptr;
}

} // namespace

void CheckLevels(Findings& findings) {
    std::vector<AssetRef<Level>> levels;
    for (const std::string& path : Assets().ListDocuments()) {
        findings.Try(path, [&] { levels.push_back(LoadIfLevel(path)); });
    }
    std::erase(levels, nullptr);
    if (levels.empty()) {
        return;
    }
    // If the lenses cannot be read, this ends with one fault of the game scene and no level is
    // checked. The inner Try keeps a level that throws from stopping those after it.
    findings.Try(GAME_SCENE, [&] {
        const UncoverToolsDictionary lenses = LensesOfTheGame();
        for (const AssetRef<Level>& level : levels) {
            findings.Try(level->Path(), [&] { LevelCheck(findings, *level, lenses).Run(); });
        }
    });
}

} // namespace checking
