#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Turns scene data into objects, somewhere inactive. It first makes all objects and components and only then reads
/// the components' fields, so that a reference may point anywhere. Throws DataError.
class ObjectBuilder {
public:
    /// `assetsMet`, if given, collects the assets that the components name.
    explicit ObjectBuilder(std::vector<std::shared_ptr<Asset>>* assetsMet = nullptr) : assets(assetsMet) {}

    /// A half-made object is destroyed again.
    Ref<SceneObject> AddTemplate(std::string_view path, SceneObject& parent);
    void AddScene(std::string_view path, SceneObject& top);
    void ReadFields();

private:
    /// What one document says about a component. A later layer holds over an earlier one.
    struct Layer {
        const Json* fields;
        std::string origin;
        std::string place;
    };

    struct Blank {
        Ref<Component> component;
        std::vector<Layer> layers;
    };

    void AddObjects(const Reader& list, SceneObject& parent);
    void Apply(const Reader& record, SceneObject& object);
    void ApplyTemplate(std::string_view path, SceneObject& object);
    void ApplyComponent(std::string_view className, const Reader& fields, SceneObject& object);

    std::vector<std::shared_ptr<Asset>>* assets;
    std::vector<Blank> blanks;
    std::vector<std::string> openTemplates;
    std::size_t objectCount = 0;
};

/// The object called `name` that is fewest levels below `scope`, or `scope` itself; null when there is none.
/// Two equally near are an error at `reader`.
SceneObject* FindNearest(SceneObject& scope, std::string_view name, const Reader& reader);
/// Follows "Name/Descendant/..." down from `scope`. A name that is not found is an error at `reader`.
SceneObject& FollowNames(SceneObject& scope, std::string_view names, const Reader& reader);

} // namespace engine
