/*
 * Moves the values of a described class between an object and data, or from one object to another,
 * by walking its list of fields. A field's visit hands out the address of a value, and the
 * functions in its ValueType then read, write or copy what stands there without knowing the class.
 * Members taken over from a base first turn the object's address into the base's.
 */
#include "engine/data/description.h"

#include "engine/core/type_name.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// Searches from the back: where a class calls Inherit first and then adds a "speed" that its base
// has too, its own one is found.
template <class Member>
const Member* FindLast(const std::vector<Member>& members, std::string_view name) {
    const auto match =
        std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.name == name; });
    return match == members.rend() ? nullptr : &*match;
}

} // namespace

Field& Field::Required() {
    isRequired = true;
    return *this;
}

void Field::Read(void* object, const Reader& reader) const {
    if (isRequired && reader.IsNull()) {
        reader.Fail("a value is required");
    }
    visit(object, Access::Set, [&](void* value) { type->read(value, reader); });
}

void Field::Write(const void* object, Writer writer) const {
    visit(const_cast<void*>(object), Access::Get, [&](void* value) { type->write(value, writer); });
}

void Field::ExpectType(const std::type_info& asked) const {
    if (asked != type->id) {
        throw std::logic_error(
            fmt::format("The field {} is a {}, not a {}.", name, TypeName(type->id), TypeName(asked)));
    }
}

const Field* Description::FindField(std::string_view name) const {
    return FindLast(fields, name);
}

const Action* Description::FindAction(std::string_view name) const {
    return FindLast(actions, name);
}

void Description::Read(void* object, const Reader& record, std::initializer_list<std::string_view> reserved) const {
    ReadLayers(object, {&record, 1}, reserved);
}

void Description::ReadLayers(void* object, std::span<const Reader> records,
                             std::initializer_list<std::string_view> reserved) const {
    // All names are checked before the first field is set, so an unknown one leaves the object as
    // it was. A bad value found later does not undo the fields already read.
    for (const Reader& record : records) {
        record.ForEachMember([&](std::string_view name, const Reader& member) {
            const bool isKnown = FindField(name) || std::ranges::count(reserved, name) > 0;
            if (!isKnown && record.Context().unknownFields == UnknownFields::Fail) {
                member.Fail("there is no such field");
            }
        });
    }
    for (const Field& field : fields) {
        // The last record that has the name gives the whole value: {a: 1, b: 2} followed by {b: 3}
        // yields a = 1 and b = 3. A null counts as given.
        const auto giver =
            std::find_if(records.rbegin(), records.rend(), [&](auto& record) { return record.Find(field.name); });
        if (giver != records.rend()) {
            field.Read(object, giver->Member(field.name));
        } else if (field.isRequired) {
            records.back().Fail(fmt::format("\"{}\" is missing", field.name));
        }
    }
}

void Description::Write(const void* object, Writer record) const {
    // Discards what the value held before, so a caller must add members of its own afterwards.
    record.BeginRecord();
    for (const Field& field : fields) {
        field.Write(object, record.Member(field.name));
    }
}

void Description::Copy(void* to, const void* from, const CopyMap& copies) const {
    for (const Field& field : fields) {
        // The source is opened for Get and the copy for Set, so a property's setter runs on the
        // copy alone, after the value is filled.
        field.visit(const_cast<void*>(from), Field::Access::Get, [&](void* original) {
            field.visit(to, Field::Access::Set, [&](void* copy) { field.type->copy(copy, original, copies); });
        });
    }
}

void Description::Inherit(const Description& base, void* (*toBase)(void*)) {
    for (const Field& field : base.fields) {
        // The new visit refers to the base's field, so the base description must outlive this one
        // and its lists must no longer change.
        fields.emplace_back(field).visit = [&field, toBase](void* object, auto access, auto see) {
            field.visit(toBase(object), access, see);
        };
    }
    for (const Action& action : base.actions) {
        actions.emplace_back(action).invoke = [&action, toBase](void* object, const void* argument) {
            action.invoke(toBase(object), argument);
        };
    }
}

} // namespace engine
