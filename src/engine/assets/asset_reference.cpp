/*
 * Builds a template backstage within the call, preloads its assets in a job, and hands the object
 * over when the job completes. A shared Arrival carries the object, assets and error through these
 * steps, and cleans up whatever was not handed over.
 */
#include "engine/assets/asset_reference.h"

#include "engine/assets/asset_store.h"
#include "engine/core/jobs.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

/// An object that waits backstage for its assets, and is destroyed if it is never called on.
struct Arrival {
    ~Arrival() {
        if (object) {
            object->DestroyNow();
        }
    }

    Ref<SceneObject> object;
    std::vector<AssetRef<Asset>> assets;
    std::string error;
};

} // namespace

void AssetReference::InstantiateAsync(const Owner* owner, Ref<SceneObject> parent, Completion onDone) const {
    const auto arrival = std::make_shared<Arrival>();
    try {
        ObjectBuilder builder(&arrival->assets);
        arrival->object = builder.AddTemplate(path, Scenes().Backstage().Top());
        builder.ReadFields();
    } catch (const DataError& error) {
        arrival->error = error.what();
        // With no assets the job has nothing to preload, but it still runs, so this error reaches
        // `onDone` later like any other.
        arrival->assets.clear();
    }

    const auto preload = [arrival, name = path](const std::stop_token& stop) {
        try {
            for (const AssetRef<Asset>& asset : arrival->assets) {
                if (!stop.stop_requested()) {
                    asset->Preload();
                }
            }
        } catch (const std::exception& error) {
            arrival->error = name + ": " + error.what();
        }
    };
    Jobs().Run(owner, preload, [arrival, parent, onDone = std::move(onDone)] {
        // Returning is enough: the object goes when the last holder lets go of the arrival.
        if (!parent) {
            return;
        }
        Ref<SceneObject> object;
        if (arrival->error.empty()) {
            // The swap empties the arrival's reference, so its destructor leaves the delivered
            // object alone.
            std::swap(object, arrival->object);
            object->SetParent(parent);
        }
        onDone(object, arrival->error);
    });
}

void Codec<AssetReference>::Read(AssetReference& reference, const Reader& reader) {
    reference.path = reader.String();
}

} // namespace engine
