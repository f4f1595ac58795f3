#pragma once

#include "engine/scene/component.h"

// Components that a scene may carry and that have no behaviour.

namespace LookCloser {

class PopupInvisible final : public engine::Component {};

class GravityController final : public engine::Component {};

} // namespace LookCloser
