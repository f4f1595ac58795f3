#pragma once

#include "engine/data/reader.h"

#include <functional>
#include <initializer_list>
#include <typeinfo>

namespace engine {

class CopyMap;

/// The base of notes that a higher layer pins on a field or an action: a saved key, a remote key, a rule.
struct FieldMark {
    virtual ~FieldMark() = default;
};

/// What fields and actions share: a name and marks.
class DescribedMember {
public:
    const std::string& Name() const { return name; }

    /// The marks that are an `M`, in the order given.
    template <class M>
    std::vector<const M*> Marks() const {
        std::vector<const M*> found;
        for (const auto& mark : marks) {
            if (const auto* match = dynamic_cast<const M*>(mark.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The first mark that is an `M`, or null.
    template <class M>
    const M* FindMark() const {
        const auto found = Marks<M>();
        return found.empty() ? nullptr : found.front();
    }

    std::string name;
    std::vector<std::shared_ptr<const FieldMark>> marks;
};

/// A Codec with the type taken out.
struct ValueType {
    const std::type_info& id;
    void (*read)(void* value, const Reader&);
    void (*write)(const void* value, Writer);
    void (*copy)(void* to, const void* from, const CopyMap&);
    std::shared_ptr<void> (*make)();
    /// The names of an enumeration's values; empty for any other type.
    std::vector<std::string_view> choices;
};

/// One described field or property. `object` is always the address of the class whose Description holds it.
class Field : public DescribedMember {
public:
    enum class Access { Get, Set };

    /// Data must give it a value other than null.
    Field& Required();
    template <class M>
    Field& Mark(M mark) {
        marks.push_back(std::make_shared<const M>(std::move(mark)));
        return *this;
    }

    template <class V>
    bool Is() const {
        return type->id == typeid(V);
    }
    /// Throws unless `Is<V>()`.
    template <class V>
    V Get(const void* object) const {
        ExpectType(typeid(V));
        V result{};
        visit(const_cast<void*>(object), Access::Get, [&](void* value) { result = *static_cast<V*>(value); });
        return result;
    }
    template <class V>
    void Set(void* object, V newValue) const {
        ExpectType(typeid(V));
        visit(object, Access::Set, [&](void* value) { *static_cast<V*>(value) = std::move(newValue); });
    }

    void Read(void* object, const Reader& reader) const;
    void Write(const void* object, Writer writer) const;

    const ValueType* type = nullptr;
    /// Shows the value to a function, and stores it afterwards for Access::Set.
    std::function<void(void* object, Access, FunctionRef<void(void* value)>)> visit;
    bool isRequired = false;

private:
    void ExpectType(const std::type_info& asked) const;
};

/// A method that data can call by name. It takes one argument at most.
class Action : public DescribedMember {
public:
    template <class M>
    Action& Mark(M mark) {
        marks.push_back(std::make_shared<const M>(std::move(mark)));
        return *this;
    }

    /// Null when it takes none.
    const ValueType* argumentType = nullptr;
    std::function<void(void* object, const void* argument)> invoke;
};

/// The fields and actions of one class, those of its bases first.
class Description {
public:
    const Field* FindField(std::string_view name) const;
    const Action* FindAction(std::string_view name) const;

    /// Fields that the record lacks keep their values. `reserved` names members that the caller reads itself.
    void Read(void* object, const Reader& record, std::initializer_list<std::string_view> reserved = {}) const;
    /// As Read, each field from the last record that gives it.
    void ReadLayers(void* object, std::span<const Reader> records,
                    std::initializer_list<std::string_view> reserved) const;
    void Write(const void* object, Writer record) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;

    /// Takes over the members of a base class. `toBase` turns this class's address into the base's.
    void Inherit(const Description& base, void* (*toBase)(void*));

    std::vector<Field> fields;
    std::vector<Action> actions;
};

/// An object together with the description of its own class.
struct Described {
    const Description& description;
    void* object;
};

} // namespace engine
