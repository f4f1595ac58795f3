/*
 * Builds, from a class's static Describe, the Description by which its objects are read, written
 * and copied. DescriptionOf runs Describe on first use with a Fields object, which appends a field
 * or an action for each call, while ValueTypeOf supplies functions without a type that lead to the
 * value's Codec. The Codec of a described class goes back to its Description, so such a class can
 * itself be the type of a field.
 */
#pragma once

#include "engine/data/codec.h"
#include "engine/data/description.h"

namespace engine {

template <class T>
class Fields;

/// A class that has, or inherits, `static void Describe(Fields<T>&)`.
template <class T>
concept Describable = requires {
    &T::Describe;
};

template <class T>
const Description& DescriptionOf();

// There is one ValueType for each V, and it lives until the program ends, so fields can keep a
// bare pointer to it.
template <class V>
const ValueType& ValueTypeOf() {
    static const ValueType type = [] {
        ValueType made{
            typeid(V),
            [](void* value, const Reader& reader) { Codec<V>::Read(*static_cast<V*>(value), reader); },
            [](const void* value, Writer writer) { Codec<V>::Write(*static_cast<const V*>(value), writer); },
            [](void* to, const void* from, const CopyMap& copies) {
                CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), copies);
            },
            []() -> std::shared_ptr<void> { return std::make_shared<V>(); },
        };
        if constexpr (NamedEnum<V>) {
            const auto names = EnumNames(V{});
            made.choices.assign(names.begin(), names.end());
        }
        return made;
    }();
    return type;
}

/// What a class's `Describe` fills in. The one list serves scene data, copies of templates, and whatever a higher
/// layer does with marks. A class without its own `Describe` has that of its base.
template <class T>
class Fields {
public:
    explicit Fields(Description& target) : description(target) {}

    /// Call it first.
    template <class B>
    void Base() {
        // Both casts are needed: only from a T* does the compiler know where the B part lies,
        // which need not be at the start when T has several bases.
        description.Inherit(DescriptionOf<B>(),
                            [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); });
    }

    // The returned reference points into a growing vector. Chain Required or Mark at once, for the
    // next Add may move the fields.
    template <class V, class C>
    Field& Add(std::string_view name, V C::*member) {
        return AddField<V>(name, [member](void* object, Field::Access, FunctionRef<void(void*)> see) {
            see(&(static_cast<T*>(object)->*member));
        });
    }

    /// A value that is reached through two methods.
    template <class Getter, class Setter>
    Field& Property(std::string_view name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        return AddField<V>(name, [get, set](void* object, Field::Access access, FunctionRef<void(void*)> see) {
            // This is a copy. For Set it starts as the current value, so data that gives only a
            // part of it can keep the rest, and if see throws, the setter is not called.
            V value = std::invoke(get, *static_cast<T*>(object));
            see(&value);
            if (access == Field::Access::Set) {
                std::invoke(set, *static_cast<T*>(object), std::move(value));
            }
        });
    }

    template <class Result, class C>
    engine::Action& Action(std::string_view name, Result (C::*method)()) {
        return AddAction(name, nullptr, [method](void* object, const void*) { (static_cast<T*>(object)->*method)(); });
    }

    template <class Result, class C, class Argument>
    engine::Action& Action(std::string_view name, Result (C::*method)(Argument)) {
        using V = std::remove_cvref_t<Argument>;
        // The argument is not checked here: it must not be null and must point to a V, the type
        // that argumentType tells the caller.
        return AddAction(name, &ValueTypeOf<V>(), [method](void* object, const void* argument) {
            (static_cast<T*>(object)->*method)(*static_cast<const V*>(argument));
        });
    }

private:
    template <class V>
    Field& AddField(std::string_view name, decltype(Field::visit) visit) {
        Field& field = description.fields.emplace_back();
        field.name = name;
        field.type = &ValueTypeOf<V>();
        field.visit = std::move(visit);
        return field;
    }

    engine::Action& AddAction(std::string_view name, const ValueType* argument,
                              decltype(engine::Action::invoke) invoke) {
        engine::Action& action = description.actions.emplace_back();
        action.name = name;
        action.argumentType = argument;
        action.invoke = std::move(invoke);
        return action;
    }

    Description& description;
};

namespace detail {

// When T only inherits Describe, &T::Describe has the type of the base's function. DeclaredIn is
// then the base, and its whole description is taken over through Base.
template <class T, class DeclaredIn>
void Fill(Fields<T>& fields, void (*describe)(Fields<DeclaredIn>&)) {
    if constexpr (std::same_as<T, DeclaredIn>) {
        describe(fields);
    } else {
        fields.template Base<DeclaredIn>();
    }
}

} // namespace detail

template <class T>
const Description& DescriptionOf() {
    // The first call also completes the descriptions of the bases, by way of Base. They are
    // therefore finished earlier and destroyed later than this one, whose members refer to them.
    static const Description description = [] {
        Description made;
        if constexpr (Describable<T>) {
            Fields<T> fields(made);
            detail::Fill(fields, &T::Describe);
        }
        return made;
    }();
    return description;
}

template <class T>
Described DescribeObject(T& object) {
    return {DescriptionOf<T>(), &object};
}

/// A described class is a record in data. Its `AfterRead()`, if it has one, runs once its fields are set.
template <Describable T>
struct Codec<T> {
    static void Read(T& value, const Reader& reader) {
        DescriptionOf<T>().Read(&value, reader);
        Finish(value);
    }
    static void Write(const T& value, Writer writer) { DescriptionOf<T>().Write(&value, writer); }
    // AfterRead runs on the copy too, so it must cope with values taken from an object on which it
    // has already run.
    static void Copy(T& to, const T& from, const CopyMap& copies) {
        DescriptionOf<T>().Copy(&to, &from, copies);
        Finish(to);
    }

private:
    static void Finish(T& value) {
        if constexpr (requires { value.AfterRead(); }) {
            value.AfterRead();
        }
    }
};

template <class T>
std::string ToJson(const T& value) {
    return Writer::Text([&](Writer writer) { Codec<T>::Write(value, writer); });
}

/// Overwrites what the text gives and keeps the rest. Throws DataError, and has then changed nothing.
template <class T>
void FromJson(T& value, std::string_view text, std::string origin, UnknownFields unknown = UnknownFields::Fail) {
    // The origin is needed here first and moved into the context only afterwards. The Reader
    // merely points to the document and the context, so both are kept in locals until the read is
    // done.
    const auto document = ParseJson(text, origin);
    const ReadContext context{std::move(origin), unknown};
    T changed = value;
    Codec<T>::Read(changed, Reader(*document, context));
    value = std::move(changed);
}

} // namespace engine
