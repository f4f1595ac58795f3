#pragma once

#include "engine/core/ref.h"
#include "engine/data/codec.h"

#include <unordered_map>

namespace engine {

/// While a template is copied: which new object or component stands for which of the template's.
class CopyMap {
public:
    void Add(const Owner& original, Owner& copy) { copies[original.Life().Key()] = &copy; }
    /// Null for something outside the template.
    Owner* Find(Lifetime original) const;

private:
    std::unordered_map<std::uint64_t, Owner*> copies;
};

/// The object that a reference in data names, or the first of its components, that `isWanted` accepts.
Owner* ReadReference(const Reader& reader, const std::type_info& wanted, bool (*isWanted)(Owner&));
void WriteReference(const Owner* target, Writer writer);

/// In data a reference is null, the path of a template, "@" for the component's own object, or "@Name" or
/// "@Name/Descendant" for the nearest object so named: the search widens from the own object, one ancestor at a time.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Reader& reader) {
        const auto isT = [](Owner& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        ref = dynamic_cast<T*>(ReadReference(reader, typeid(T), isT));
    }
    static void Write(const Ref<T>& ref, Writer writer) {
        WriteReference(dynamic_cast<const Owner*>(ref.Get()), writer);
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        Owner* copy = copies.Find(from.Life());
        to = copy ? dynamic_cast<T*>(copy) : from;
    }
};

} // namespace engine
