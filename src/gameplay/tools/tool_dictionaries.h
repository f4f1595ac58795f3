#pragma once

#include "gameplay/effects/sub_step_visualizer.h"
#include "gameplay/tools/uncover_tool.h"
#include "template/extensions/serialized_dictionary.h"

namespace LookCloser {

/// The template of the lens for each hidden layer.
class UncoverToolsDictionary final
    : public KivoGames::Utilities::SerializedDictionary<UncoverLayer::Type, engine::Ref<UncoverTool>> {};

/// The template of the found marker for each sorting layer, so that a find through a lens shows only in that lens.
class HintCirclesDictionary final
    : public KivoGames::Utilities::SerializedDictionary<std::string, engine::Ref<SubStepVisualizer>> {};

} // namespace LookCloser
