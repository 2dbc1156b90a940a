/*
 * Loads template files into objects kept outside the scene, and copies object trees into it. Load
 * builds a template on first use and remembers it by path. Instantiate first lets the shared
 * TreeCopier make a complete, relinked copy outside the scene and only then places it, which is
 * when hooks can run. A hook that instantiates something else therefore finds the copier idle.
 */
#include "engine/Scene/Templates.h"

#include <algorithm>
#include <map>

#include "engine/Assets/Assets.h"
#include "engine/Core/Global.h"
#include "engine/Core/Text.h"
#include "engine/Scene/TreeBuilder.h"

namespace Engine {
namespace {

struct LoadedTemplates {
    std::map<std::string, Ref<Object>, std::less<>> byPath;
};

std::string FileOf(std::string_view path) {
    return Text::Format("templates/{0}.json", path);
}

/// Copies a tree outside the scene. The game's one copier keeps its lists' room from copy to copy.
class TreeCopier final : private Relinker {
public:
    Object& Copy(const Object& original) {
        world = &World::Current();
        counterparts.clear();
        copiedFields.clear();
        Object& copy = CopyShape(original, nullptr);
        // Sorted for the binary search in CopyOf. Relinking waits until the whole tree exists,
        // because a field may refer to an object that is copied later.
        std::ranges::sort(counterparts, {}, &Counterpart::slot);
        for (const FieldList& fields : copiedFields) fields.Relink(*this);
        return copy;
    }

private:
    struct Counterpart {
        std::uint32_t slot;  // of the original's lifetime
        Tracked* copy;
    };

    Tracked* CopyOf(Handle original) const override {
        const auto found = std::ranges::lower_bound(counterparts, original.slot, {}, &Counterpart::slot);
        // Null means that the target is dead or was not part of the copied tree. The slot must be
        // compared again, as lower_bound gives the next higher one when there is no match.
        return original.IsAlive() && found != counterparts.end() && found->slot == original.slot ? found->copy
                                                                                                 : nullptr;
    }

    Object& CopyShape(const Object& original, Object* parent) {
        Object& copy = world->NewObject(original.Name(), parent);
        counterparts.push_back({original.Lifetime().slot, &copy});
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActive());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        for (Component* source : original.Components()) {
            Component& component = world->NewComponent(copy, source->Kind());
            // Components are recorded beside objects, so references to either kind can be
            // relinked.
            counterparts.push_back({source->Lifetime().slot, &component});
            copiedFields.emplace_back(component.Kind().fields(component)).CopyFrom(source->Kind().fields(*source));
        }
        for (const Object* child : original.Children()) CopyShape(*child, &copy);
        return copy;
    }

    World* world = nullptr;
    std::vector<Counterpart> counterparts;
    std::vector<FieldList> copiedFields;
};

}  // namespace

bool Templates::Exists(std::string_view path) {
    return Assets::Locate(FileOf(path)).has_value();
}

Object& Templates::Load(std::string_view path) {
    // The reference stays good if reading the fields loads further templates, since inserting into
    // a map does not move its entries.
    Ref<Object>& loaded = Global<LoadedTemplates>().byPath[std::string(path)];
    // Empty again after a failed build, because the builder discards the root, so the next call
    // makes a new attempt.
    if (loaded) return *loaded;
    // The root is named after the last part of the path: "props/Crate" gives "Crate", and a path
    // without a slash is used whole.
    TreeBuilder builder(*Asset<Document>::Load(FileOf(path)), std::string(path.substr(path.rfind('/') + 1)));
    // Known before its fields are read, since templates may refer to each other.
    loaded = builder.Root();
    World::Current().MakeTemplate(builder.Root());
    return builder.Finish();
}

Object* Templates::Find(std::string_view path) {
    return Exists(path) ? &Load(path) : nullptr;
}

Object& Instantiate(const Object& original, Object* parent) {
    Object& copy = Global<TreeCopier>().Copy(original);
    World::Current().Place(copy, parent);
    return copy;
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
    Object& copy = Global<TreeCopier>().Copy(original);
    // The given pose is in world space, but the object stores a local one. Under an unturned,
    // unscaled parent at x = 10, a position of x = 12 becomes a local x of 2.
    copy.SetLocalPosition(parent ? parent->PointToLocal(position) : position);
    copy.SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    World::Current().Place(copy, parent);
    return copy;
}

Component& CounterpartIn(Object& copy, const Component& original) {
    // CopyShape keeps the order of components, so the same index finds the counterpart. If the
    // copy has too few by now, at() throws.
    const std::vector<Component*>& siblings = original.Object().Components();
    return *copy.Components().at(std::ranges::find(siblings, &original) - siblings.begin());
}

}  // namespace Engine
