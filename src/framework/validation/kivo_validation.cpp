/*
 * Checks an object against the rules marked on its described fields and collects the failures.
 * Each rule judges the field's value and words its own message; the messages of one object share a
 * single list under its type name.
 */
#include "framework/validation/kivo_validation.h"

namespace KivoGames::Framework::Validation {

using namespace engine;

void ValidationResult::AddError(const std::string& name, std::string message) {
    // Each name has one entry, so a second error under the same name adds a message to it.
    auto entry = std::ranges::find(errors, name, &ErrorList::value_type::first);
    if (entry == errors.end()) {
        entry = errors.insert(entry, {name, {}});
    }
    entry->second.push_back(std::move(message));
}

namespace KivoValidationExtension {

ValidationResult KivoValidate(const Description& description, const void* object, const std::string& typeName) {
    ValidationResult result;
    // A null object counts as an error of its own, and returning here keeps the field visits away
    // from it.
    if (!object) {
        result.AddError("Object Validation", "Object is null.");
        return result;
    }
    for (const Field& field : description.fields) {
        for (const auto* rule : field.Marks<Attributes::Abstract::KivoValidationAttribute>()) {
            field.visit(const_cast<void*>(object), Field::Access::Get, [&](const void* value) {
                if (!rule->IsValid({field.type->id, value})) {
                    result.AddError(typeName, rule->FormatErrorMessage(field.Name()));
                }
            });
        }
    }
    return result;
}

} // namespace KivoValidationExtension

} // namespace KivoGames::Framework::Validation
