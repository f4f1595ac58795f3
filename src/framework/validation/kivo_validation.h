#pragma once

#include "engine/core/type_name.h"
#include "engine/data/fields.h"
#include "framework/validation/validation_attributes.h"

namespace KivoGames::Framework::Validation {

/// What a validation found wrong: lists of messages under names, all in the order added.
class ValidationResult {
public:
    using ErrorList = std::vector<std::pair<std::string, std::vector<std::string>>>;

    const ErrorList& Errors() const { return errors; }
    bool IsValid() const { return errors.empty(); }
    void AddError(const std::string& name, std::string message);

private:
    ErrorList errors;
};

/// Checks the rules on described fields.
namespace KivoValidationExtension {

ValidationResult KivoValidate(const engine::Description& description, const void* object, const std::string& typeName);

/// Checks every rule on the described fields of an object, which may be null.
template <class T>
ValidationResult KivoValidate(const T* object) {
    return KivoValidate(engine::DescriptionOf<T>(), object, engine::TypeName<T>());
}

} // namespace KivoValidationExtension

} // namespace KivoGames::Framework::Validation
