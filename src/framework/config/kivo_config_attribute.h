#pragma once

#include "engine/data/description.h"

namespace KivoGames::Framework::Config::Attributes {

/// Marks a settings field with the remote key that overrides it.
struct KivoConfigAttribute final : engine::FieldMark {
    explicit KivoConfigAttribute(std::string id, bool isJson = false) : Id(std::move(id)), IsJson(isJson) {}

    std::string Id;
    /// The value travels as the JSON text of the whole field.
    bool IsJson;
};

} // namespace KivoGames::Framework::Config::Attributes
