#pragma once

#include "engine/assets/asset_reference.h"
#include "gameplay/picture/composition.h"
#include "gameplay/picture/composition_container.h"

namespace LookCloser {

/// The colliders under one point.
using Hits = std::vector<engine::Ref<engine::Collider>>;

/// The first `T` that stands on the object of one of the colliders.
template <class T>
engine::Ref<T> FirstHit(const Hits& hits) {
    const auto found = std::ranges::find_if(hits, [](const auto& hit) { return bool{hit->template Get<T>()}; });
    return found == hits.end() ? nullptr : (*found)->template Get<T>();
}

/// Loads a level's layout and pictures and acts on them as one. Until the last picture has arrived there are none.
class CompositionHandler final : public engine::Component {
public:
    /// Each picture has a band of sorting orders this wide, on which the masks of its frame act.
    static constexpr int SPRITEORDER_DIFFERENCE = 1000;

    void SetCompositionGroup(engine::Ref<CompositionContainerGroup> layoutTemplate);
    /// Starts loading one picture a frame. A picture that fails is reported as a fault, and none counts as loaded.
    void SetCompositions(const std::vector<engine::AssetReference>& references,
                         engine::Ref<ControlHandler> controlHandler);
    engine::Event<> OnCompositionsLoaded;

    bool AreCompositionsValid() const;
    /// In the order of the frames.
    std::vector<engine::Ref<Composition>> GetCompositions() const;
    void SetCompositionOrders();

    /// The areas that answer the sub-step, picture by picture and figure by figure.
    HitSubStepAreas GetAreasOf(const SubStepRef& subStep) const;
    engine::Ref<Composition> GetCompositionFromHint(const SubStepRef& subStep) const;

    HitSubStepAreas CheckSubStepAreaHit(const Hits& hits, std::string_view layerName) const;
    /// The last figure among the hits.
    std::optional<HitActor> CheckActorHit(const Hits& hits) const;
    /// The picture in the first frame among the hits.
    engine::Ref<Composition> CheckCompositionHit(const Hits& hits) const;

    void DisableLayers();
    /// Shows that layer over the plain picture, and no other.
    void EnableLayers(std::string_view layerName);
    void KillHintVisualizers();

    engine::Ref<CompositionContainerGroup> compositionContainerGroup;
    SubStepRef activeLevelSubStep;

private:
    void PutInFrame(engine::Ref<Composition> picture, engine::Ref<CompositionContainer> frame,
                    engine::Ref<ControlHandler> controlHandler);
    HitSubStepAreas FindAreas(engine::FunctionRef<bool(const SubStepArea&)> matches) const;

    bool isCompositionsLoaded = false;
};

} // namespace LookCloser
