#pragma once

#include "engine/data/codec.h"

/// The layers of a picture. Each is drawn on the sorting layer of the same name.
namespace LookCloser::UncoverLayer {

/// Default is the plain picture; the others show only through their lens.
enum class Type { Default, XRay, Infrared, NakedVision };

constexpr auto EnumNames(Type) {
    return engine::Names("Default", "XRay", "Infrared", "NakedVision");
}

constexpr std::string_view DEFAULT_NAME = engine::NameOf(Type::Default);

// Whatever is unknown counts as Default.
std::string_view UncoverLayerToString(Type type);
Type StringToUncoverLayer(std::string_view text);

} // namespace LookCloser::UncoverLayer
