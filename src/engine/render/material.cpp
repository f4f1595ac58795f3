/*
 * Looks up and stores a material's named numbers: reading a name that was never set gives zero and
 * adds no entry, while writing one overwrites or inserts it.
 */
#include "engine/render/material.h"

namespace engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("shading", &Material::shading);
    fields.Add("values", &Material::values);
}

float Material::GetFloat(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    if (const auto found = values.find(name); found != values.end()) {
        found->second = value;
    } else {
        values.emplace(name, value);
    }
}

} // namespace engine
