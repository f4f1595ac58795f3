#pragma once

#include "engine/data/codec.h"

namespace engine {

/// One of the settings' sorting layers; by name in data. Later layers are drawn over earlier ones.
class SortingLayer {
public:
    /// "Default".
    SortingLayer();
    /// An unknown name is an error.
    explicit SortingLayer(std::string_view name);

    const std::string& Name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    int index = 0;
};

template <>
struct Codec<SortingLayer> {
    static void Read(SortingLayer& layer, const Reader& reader);
    static void Write(SortingLayer layer, Writer writer) { writer.String(layer.Name()); }
};

} // namespace engine
