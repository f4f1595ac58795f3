/*
 * Keeps a sorting layer as its position in the settings' list, so layers compare in list order and
 * a name is looked up only when converting.
 */
#include "engine/render/sorting_layer.h"

#include "engine/application.h"
#include "engine/engine_settings.h"

namespace engine {
namespace {

const std::vector<std::string>& LayerNames() {
    return App().Settings().sortingLayers;
}

} // namespace

SortingLayer::SortingLayer() : SortingLayer("Default") {}

SortingLayer::SortingLayer(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    if (found == LayerNames().end()) {
        throw DataError(fmt::format("there is no sorting layer \"{}\"", name));
    }
    // With the layers "Default", "Water" and "UI", "UI" gets 2.
    index = static_cast<int>(found - LayerNames().begin());
}

const std::string& SortingLayer::Name() const {
    return LayerNames().at(index);
}

void Codec<SortingLayer>::Read(SortingLayer& layer, const Reader& reader) {
    // These views borrow the settings' strings and are needed only during this call.
    const std::vector<std::string_view> names(LayerNames().begin(), LayerNames().end());
    layer = SortingLayer(names[reader.OneOf(names)]);
}

} // namespace engine
