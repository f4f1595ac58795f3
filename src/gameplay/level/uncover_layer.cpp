/*
 * Converts layers to names and back by position in NAMES, so the names must keep the order of the
 * enum.
 */
#include "gameplay/level/uncover_layer.h"

namespace LookCloser::UncoverLayer {
namespace {

constexpr auto NAMES = EnumNames(Type{});

} // namespace

std::string_view UncoverLayerToString(Type type) {
    const auto index = static_cast<std::size_t>(type);
    return index < NAMES.size() ? NAMES[index] : DEFAULT_NAME;
}

// The match is exact, case included: "XRay" gives XRay, but "xray" gives Default.
Type StringToUncoverLayer(std::string_view text) {
    const auto* found = std::ranges::find(NAMES, text);
    return found == NAMES.end() ? Type::Default : static_cast<Type>(found - NAMES.begin());
}

} // namespace LookCloser::UncoverLayer
