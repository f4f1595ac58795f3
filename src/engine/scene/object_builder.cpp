/*
 * Builds object trees from records in two passes that share the list of blanks. The first pass
 * makes objects and components, laying templates, own keys, overrides and children over one
 * another, and notes for each component which documents speak about it. ReadFields is the second
 * pass and must come after the Add calls, since a reference can be resolved only when its target
 * exists. Names inside a tree are looked up level by level from a given object.
 */
#include "engine/scene/object_builder.h"

#include "engine/assets/asset_store.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// Templates within templates can multiply; this is far beyond any real scene.
constexpr std::size_t MOST_OBJECTS = 100'000;

// The given z stands when the data has only two numbers: [2, 3] becomes (2, 3, 0) as a position
// but (2, 3, 1) as a scale.
Vec3 ReadVector(const Reader& reader, float z) {
    std::array<float, 3> numbers{0, 0, z};
    reader.Floats(numbers, 2);
    return {numbers[0], numbers[1], numbers[2]};
}

void ReadPosition(const Reader& reader, SceneObject& object) {
    const Vec3 position = ReadVector(reader, 0);
    object.SetLocalPosition(position);
    object.SetAnchoredPosition(position);
}

void ReadAnchors(const Reader& reader, SceneObject& object) {
    const auto numbers = ReadValue<std::vector<float>>(reader);
    if (numbers.size() != 2 && numbers.size() != 4) {
        reader.Fail("expected [x, y] or [minX, minY, maxX, maxY]");
    }
    // With two numbers both corners are the same point: [0.5, 1] gives (0.5, 1) twice. With four,
    // the second corner is taken from indices 2 and 3.
    object.SetAnchors({numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()});
}

void ReadProperty(std::string_view key, const Reader& value, SceneObject& object) {
    if (key == "name") {
        object.name = value.String();
    } else if (key == "tag") {
        object.tag = value.String();
    } else if (key == "layer") {
        object.layer = static_cast<int>(value.Integer(0, 31));
    } else if (key == "active") {
        object.SetActive(value.Bool());
    } else if (key == "position") {
        ReadPosition(value, object);
    } else if (key == "rotation") {
        object.SetLocalRotation(ReadValue<Quat>(value));
    } else if (key == "scale") {
        object.SetLocalScale(value.IsNumber() ? Vec3(value.Float()) : ReadVector(value, 1));
    } else if (key == "anchor") {
        ReadAnchors(value, object);
    } else if (key == "pivot") {
        object.SetPivot(ReadValue<Vec2>(value));
    } else if (key == "size") {
        // Apply deals with the first four of these keys itself; they are listed so that they do
        // not count as unknown.
        object.SetSizeDelta(ReadValue<Vec2>(value));
    } else if (key != "template" && key != "overrides" && key != "components" && key != "children" && key != "assets") {
        value.Fail("an object has no such key");
    }
}

} // namespace

Ref<SceneObject> ObjectBuilder::AddTemplate(std::string_view path, SceneObject& parent) {
    // The object is called after the last part of the path, "ui/Popup" giving "Popup"; without a
    // slash, rfind + 1 wraps to 0 and the whole path is used. A "name" in the template is applied
    // later and replaces it.
    const Ref<SceneObject> object = SceneObject::Create(std::string(path.substr(path.rfind('/') + 1)), &parent);
    try {
        ApplyTemplate(path, *object);
    } catch (...) {
        object->DestroyNow();
        throw;
    }
    return object;
}

void ObjectBuilder::AddScene(std::string_view path, SceneObject& top) {
    const ReadContext context{std::string(path)};
    const Reader scene(Assets().Document(path), context);
    scene.ForEachMember([](std::string_view key, const Reader& value) {
        if (key != "objects" && key != "assets") {
            value.Fail("a scene has no such key");
        }
    });
    AddObjects(scene.Member("objects"), top);
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, layers] : blanks) {
        // A component may be gone by now, removed by a null layer or destroyed along with a
        // half-made template.
        if (!component) {
            continue;
        }
        std::vector<ReadContext> contexts;
        // Room is reserved for all layers so that the contexts stay where they are while the
        // readers made from them are in use.
        contexts.reserve(layers.size());
        std::vector<Reader> records;
        for (const Layer& layer : layers) {
            contexts.push_back({layer.origin, UnknownFields::Fail, &component->Object(), assets});
            records.emplace_back(*layer.fields, contexts.back(), layer.place);
        }
        const Described members = component->Members();
        // The records go in the order the layers were applied, base template first. "enabled" is
        // named apart because ApplyComponent has already acted on it.
        members.description.ReadLayers(members.object, records, {"enabled"});
    }
}

void ObjectBuilder::AddObjects(const Reader& list, SceneObject& parent) {
    list.ForEachItem([&](const Reader& record) {
        // The count runs over the builder's whole life, nested templates included: object 100,000
        // is still made, the next one fails.
        if (++objectCount > MOST_OBJECTS) {
            record.Fail("too many objects");
        }
        Apply(record, *SceneObject::Create({}, &parent));
    });
}

// The order decides what wins. The template comes first so that the record's own keys and
// components replace its values. Overrides come before the record's own children, so their names
// are looked up among what the template brought, and a new child of the same name cannot make them
// ambiguous.
void ObjectBuilder::Apply(const Reader& record, SceneObject& object) {
    if (const std::optional<Reader> base = record.Find("template")) {
        const std::string& path = base->String();
        try {
            ApplyTemplate(path, object);
        } catch (const DataError& error) {
            // Reported again at the "template" key, so that the error also shows which record
            // asked for the template.
            base->Fail(error.what());
        }
    }
    record.ForEachMember([&](std::string_view key, const Reader& value) { ReadProperty(key, value, object); });
    if (const std::optional<Reader> components = record.Find("components")) {
        components->ForEachMember([&](auto className, auto& fields) { ApplyComponent(className, fields, object); });
    }
    if (const std::optional<Reader> overrides = record.Find("overrides")) {
        overrides->ForEachMember(
            [&](auto names, auto& changes) { Apply(changes, FollowNames(object, names, changes)); });
    }
    if (const std::optional<Reader> children = record.Find("children")) {
        AddObjects(*children, object);
    }
}

void ObjectBuilder::ApplyTemplate(std::string_view path, SceneObject& object) {
    const ReadContext context{std::string(path)};
    const Reader record(Assets().Document(path), context);
    // Only templates still being applied are listed. If A uses B and B uses A, the list is [A, B]
    // when A comes up again, and this fails; using B twice side by side is fine, as it is popped
    // in between.
    if (std::ranges::count(openTemplates, path) > 0) {
        record.Fail("the template contains itself");
    }
    openTemplates.emplace_back(path);
    Apply(record, object);
    openTemplates.pop_back();
}

void ObjectBuilder::ApplyComponent(std::string_view className, const Reader& fields, SceneObject& object) {
    const ClassInfo<Component>* info = Types().FindComponent(className);
    if (!info) {
        fields.Fail("there is no such component class");
    }
    // Compares the exact class, so a component of a derived class does not count as existing.
    const auto existing = std::ranges::find(object.Components(), info, [](auto& other) { return &other->Class(); });
    const bool isNew = existing == object.Components().end();
    // Null in a later layer takes away a component that an earlier one added.
    if (fields.IsNull()) {
        if (isNew) {
            fields.Fail("there is no such component to remove");
        }
        (*existing)->DestroyNow();
        return;
    }
    const Ref<Component> component = isNew ? object.AddComponent(*info, [](Component&) {}) : existing->get();
    // An existing component must have come from this builder, as its blank is looked up without a
    // check for the end.
    Blank& blank = isNew ? blanks.emplace_back(component) : *std::ranges::find(blanks, component, &Blank::component);
    // The origin is copied because the context is a local of the calling method. The fields are
    // only pointed to, so the document must stay in memory until ReadFields.
    blank.layers.push_back({&fields.Raw(), fields.Context().origin, fields.Place()});
    if (const std::optional<Reader> enabled = fields.Find("enabled")) {
        component->SetEnabled(enabled->Bool());
    }
}

SceneObject* FindNearest(SceneObject& scope, std::string_view name, const Reader& reader) {
    // Searches one whole level before going deeper, so a match hides any of the same name further
    // down.
    for (std::vector<SceneObject*> level{&scope}; !level.empty();) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            // The exchange yields the previous match: null for the first on this level, which
            // passes, and non-null for a second, which is the error.
            if (object->name == name && std::exchange(found, object)) {
                reader.Fail(fmt::format("two objects called \"{}\" are equally near", name));
            }
            for (std::size_t i = 0; i < object->ChildCount(); ++i) {
                below.push_back(&object->Child(i));
            }
        }
        if (found) {
            return found;
        }
        level = std::move(below);
    }
    return nullptr;
}

// "A/B/C" finds A from the scope, then follows "B/C" from A, and so on. Each step also considers
// its own starting object, so "A/A" ends at the first A even if it has a child A.
SceneObject& FollowNames(SceneObject& scope, std::string_view names, const Reader& reader) {
    const std::size_t slash = names.find('/');
    SceneObject* const first = FindNearest(scope, names.substr(0, slash), reader);
    if (!first) {
        reader.Fail(fmt::format("there is no object called \"{}\" below \"{}\"", names.substr(0, slash), scope.name));
    }
    return slash == std::string_view::npos ? *first : FollowNames(*first, names.substr(slash + 1), reader);
}

} // namespace engine
