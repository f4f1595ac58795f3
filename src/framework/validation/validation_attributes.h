#pragma once

#include "engine/data/description.h"

namespace KivoGames::Framework::Validation {

/// A look at a value of any type, or at none.
class AnyValue {
public:
    AnyValue() = default;
    AnyValue(const std::type_info& valueType, const void* valueAddress) : type(&valueType), address(valueAddress) {}
    template <class T>
    explicit AnyValue(const T& value) : AnyValue(typeid(T), &value) {}

    /// Null unless it is a `T`.
    template <class T>
    const T* As() const {
        return *type == typeid(T) ? static_cast<const T*>(address) : nullptr;
    }

private:
    const std::type_info* type = &typeid(void);
    const void* address = nullptr;
};

namespace Attributes {

namespace Abstract {

/// A rule on a described field. No value, or one of a type that the rule does not know, breaks it.
struct KivoValidationAttribute : engine::FieldMark {
    virtual bool IsValid(AnyValue value) const = 0;
    virtual std::string FormatErrorMessage(std::string_view name) const = 0;
};

} // namespace Abstract

/// An int, or each conversion value of attribution keys, must lie within bounds.
class KivoRequiredIntAttribute final : public Abstract::KivoValidationAttribute {
public:
    struct Bounds {
        std::optional<int> Min;
        std::optional<int> Max;
        bool CanBeZero = false;
    };

    explicit KivoRequiredIntAttribute(Bounds allowed) : bounds(allowed) {}

    bool IsValid(AnyValue value) const override;
    std::string FormatErrorMessage(std::string_view name) const override;

    bool IsNumberValid(int number) const;
    /// Whether the number passes the rule about zero.
    bool IsNumberZero(int number) const { return number != 0 || bounds.CanBeZero; }

private:
    Bounds bounds;
};

/// A text, or every text that a record of keys has for the running platform, must not be empty.
class KivoRequiredStringAttribute final : public Abstract::KivoValidationAttribute {
public:
    bool IsValid(AnyValue value) const override;
    std::string FormatErrorMessage(std::string_view name) const override;
};

} // namespace Attributes
} // namespace KivoGames::Framework::Validation
