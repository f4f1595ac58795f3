/*
 * Fills the frames of a layout with pictures that load asynchronously, then answers hit tests and
 * layer changes for all of them together. SetCompositionGroup must come first, since
 * SetCompositions walks the frames of that layout. Each picture that arrives goes through
 * PutInFrame, and the one that fills the last empty frame sets isCompositionsLoaded and raises
 * OnCompositionsLoaded. The searches for areas and figures go through GetCompositions, which is
 * empty until then, so they find nothing rather than a partial set.
 */
#include "gameplay/picture/composition_handler.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "gameplay/picture/control_handler.h"

namespace LookCloser {

using namespace engine;

void CompositionHandler::SetCompositionGroup(Ref<CompositionContainerGroup> layoutTemplate) {
    if (compositionContainerGroup) {
        compositionContainerGroup->Object().DestroyNow();
    }
    // The frames of a new layout wait for their pictures, so the flag must fall here, or
    // GetCompositions would hand out empty references.
    isCompositionsLoaded = false;
    compositionContainerGroup = Instantiate(layoutTemplate, &Object());
}

void CompositionHandler::SetCompositions(const std::vector<AssetReference>& references,
                                         Ref<ControlHandler> controlHandler) {
    isCompositionsLoaded = false;
    const auto& frames = compositionContainerGroup->compositionContainers;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Ref<CompositionContainer> frame = frames[i];
        if (frame->composition) {
            frame->composition->Object().DestroyNow();
        }
        // Earlier frames have already begun to load when this throws: with 3 frames and 2
        // references it happens at i = 2. References beyond the last frame are ignored.
        if (i == references.size()) {
            throw std::invalid_argument(fmt::format("There is no picture for {}", frame->Whereabouts()));
        }
        // This runs when the load ends, perhaps after the caller's list is gone, so the path,
        // frame and controlHandler are captured as copies. After a failure the frame stays empty,
        // and PutInFrame does not find the layout full.
        const auto arrive = [=, this, path = references[i].path](Ref<SceneObject> object, const std::string& error) {
            if (const Ref<Composition> picture = object ? object->Get<Composition>() : nullptr) {
                PutInFrame(picture, frame, controlHandler);
            } else {
                Log().ReportFault(fmt::format("The picture \"{}\" could not be loaded: {}", path,
                                              object ? "it has no Composition" : error));
            }
        };
        references[i].InstantiateAsync(this, &frame->Object(), arrive);
    }
}

void CompositionHandler::PutInFrame(Ref<Composition> picture, Ref<CompositionContainer> frame,
                                    Ref<ControlHandler> controlHandler) {
    picture->Object().SetLocalPosition({});
    picture->compositionContainer = frame;
    // The orders are saved before SetCompositionOrders, below, moves the picture into its band.
    picture->SaveSpriteOrders();
    frame->composition = picture;

    const auto isFilled = [](const Ref<CompositionContainer>& other) { return bool{other->composition}; };
    // Pictures may arrive in any order, so each arrival tests every frame.
    if (std::ranges::all_of(compositionContainerGroup->compositionContainers, isFilled)) {
        // The flag must be set before the next steps: SetCompositionOrders and the loop both take
        // their pictures from GetCompositions, which gives none while it is false.
        isCompositionsLoaded = true;
        SetCompositionOrders();
        for (const Ref<Composition>& loaded : GetCompositions()) {
            loaded->LoadControlHandler(*controlHandler);
        }
        // Raised last, so that listeners find the pictures already ordered and given their control
        // handler.
        OnCompositionsLoaded();
    }
}

bool CompositionHandler::AreCompositionsValid() const {
    return isCompositionsLoaded && compositionContainerGroup &&
           !compositionContainerGroup->compositionContainers.empty();
}

std::vector<Ref<Composition>> CompositionHandler::GetCompositions() const {
    std::vector<Ref<Composition>> pictures;
    if (AreCompositionsValid()) {
        for (const Ref<CompositionContainer>& frame : compositionContainerGroup->compositionContainers) {
            pictures.push_back(frame->composition);
        }
    }
    return pictures;
}

void CompositionHandler::SetCompositionOrders() {
    for (int index = 0; const Ref<Composition>& picture : GetCompositions()) {
        // The band follows the frame's place in the layout, not the order of arrival: frames 0, 1
        // and 2 get 0, 1000 and 2000.
        picture->SetOrder(index++ * SPRITEORDER_DIFFERENCE);
    }
}

// Each match is returned with its picture and figure. An area listed under two figures is found
// twice.
HitSubStepAreas CompositionHandler::FindAreas(FunctionRef<bool(const SubStepArea&)> matches) const {
    HitSubStepAreas found;
    for (const Ref<Composition>& picture : GetCompositions()) {
        for (const Ref<CompositionActor>& actor : picture->compositionActors) {
            for (const Ref<SubStepArea>& area : actor->hintAreas) {
                if (matches(*area)) {
                    found.push_back({picture, actor, area});
                }
            }
        }
    }
    return found;
}

HitSubStepAreas CompositionHandler::GetAreasOf(const SubStepRef& subStep) const {
    return FindAreas([&](const SubStepArea& area) { return area.levelSubStep == subStep; });
}

Ref<Composition> CompositionHandler::GetCompositionFromHint(const SubStepRef& subStep) const {
    const HitSubStepAreas areas = GetAreasOf(subStep);
    return areas.empty() ? nullptr : areas.front().composition;
}

HitSubStepAreas CompositionHandler::CheckSubStepAreaHit(const Hits& hits, std::string_view layerName) const {
    HitSubStepAreas found;
    for (const Ref<Collider>& hit : hits) {
        if (const Ref<SubStepArea> area = hit->Get<SubStepArea>(); area && area->hintSortingLayerName == layerName) {
            // The collider yields only the area, so its picture and figure are found by comparing
            // addresses. An area that no loaded picture lists adds nothing.
            const HitSubStepAreas owners = FindAreas([&](const SubStepArea& other) { return &other == area.Get(); });
            found.insert(found.end(), owners.begin(), owners.end());
        }
    }
    return found;
}

std::optional<HitActor> CompositionHandler::CheckActorHit(const Hits& hits) const {
    std::optional<HitActor> found;
    for (const Ref<Collider>& hit : hits) {
        const Ref<CompositionActor> actor = hit->Get<CompositionActor>();
        for (const Ref<Composition>& picture : GetCompositions()) {
            if (std::ranges::count(picture->compositionActors, actor) > 0) {
                // The search goes on after a match, so a later hit replaces an earlier one: for
                // hits on figures A and then B, the result is B.
                found = {picture, actor};
            }
        }
    }
    return found;
}

Ref<Composition> CompositionHandler::CheckCompositionHit(const Hits& hits) const {
    const Ref<CompositionContainer> frame = FirstHit<CompositionContainer>(hits);
    // This does not wait for the whole layout: a filled frame answers while others are still
    // loading. If the first frame hit is empty the result is null, and later hits are not tried.
    return frame ? frame->composition : nullptr;
}

void CompositionHandler::DisableLayers() {
    for (const Ref<Composition>& picture : GetCompositions()) {
        picture->ResetLayerEnabled();
    }
}

void CompositionHandler::EnableLayers(std::string_view layerName) {
    for (const Ref<Composition>& picture : GetCompositions()) {
        picture->ResetLayerEnabled();
        picture->SetLayerEnabled(layerName, true);
    }
}

void CompositionHandler::KillHintVisualizers() {
    for (const Ref<Composition>& picture : GetCompositions()) {
        picture->KillHintVisualizers();
    }
}

} // namespace LookCloser
