#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Scene/Placement.h"
#include "engine/Scene/World.h"

namespace Engine {

/// A parsed scene or template file.
struct Document {
    std::string file;
    std::shared_ptr<const Json> json;

    static Document Load(const std::string& file);
    static Document FromText(std::string_view text, std::string file);
};

/// Builds a tree of objects from JSON (see docs/content.md) outside the scene. A fault throws a DataError that names
/// the file, the object and the field; a tree that was not taken is discarded with the builder.
class TreeBuilder {
public:
    /// Makes the objects and their components. The root of a scene only holds the scene's own roots.
    TreeBuilder(const Document& document, std::string rootName);
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder();

    Object& Root() const { return root; }
    /// Sets every field, now that references have something to point at, and hands the tree over.
    Object& Finish();

private:
    /// A component's record. One from a placed template comes before the one that overrides it.
    struct PendingFields {
        Ref<Component> component;
        const Json* json;
        const Document* document;
    };

    void Apply(Object& object, const Json& json, const Document& document);
    void ApplyMember(Object& object, const FieldReader& member, const Document& document);
    void ApplyFile(Object& object, const FieldReader& member, std::string_view folder);
    void AddChildren(Object& parent, const FieldReader& list, const Document& document);
    void ApplyOverrides(Object& object, const FieldReader& table, const Document& document);
    void ApplyComponent(Object& object, const FieldReader& member, const Document& document);
    Object& NewChild(Object& parent, const FieldReader& record, const Document& document);

    World& world = World::Current();
    Object& root;
    std::vector<PendingFields> pending;
    std::vector<const Document*> including;
    int objectCount = 0;
    bool finished = false;
};

}  // namespace Engine
