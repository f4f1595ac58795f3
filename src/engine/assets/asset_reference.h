#pragma once

#include "engine/core/ref.h"
#include "engine/data/codec.h"

namespace engine {

class SceneObject;

/// Names a heavy template without loading it. What it needs is in memory only while a copy lives.
struct AssetReference {
    /// The new object, or an empty reference and why.
    using Completion = std::function<void(Ref<SceneObject> object, const std::string& error)>;

    /// Prepares the template's assets on other threads, then puts it under `parent` and calls `onDone`, never
    /// within this call. If the owner or the parent is gone by then, nothing happens.
    void InstantiateAsync(const Owner* owner, Ref<SceneObject> parent, Completion onDone) const;

    std::string path;
};

template <>
struct Codec<AssetReference> {
    static void Read(AssetReference& reference, const Reader& reader);
    static void Write(const AssetReference& reference, Writer writer) { writer.String(reference.path); }
};

} // namespace engine
