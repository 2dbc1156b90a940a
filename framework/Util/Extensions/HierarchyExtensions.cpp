/*
 * Searches an object and its descendants by name and sets layers on them. FindRecursive and
 * ShearchChildWith call each other and stop at the first match, while the gathering functions go
 * through Visit, which walks on to the end. Those functions append to the caller's list; their Get
 * counterparts start from an empty one.
 */
#include "framework/Util/Extensions/HierarchyExtensions.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "framework/Util/ObjectUtil.h"

namespace Quillbarn::Util::HierarchyExtensions {

using namespace Engine;

namespace {

// Visits a parent before its children. With `isActiveOnly`, an inactive object hides its whole
// branch, active children included.
void Visit(Object& object, bool isActiveOnly, const auto& visit) {
    if (isActiveOnly && !object.IsActive()) return;
    visit(object);
    for (Object* child : object.Children()) Visit(*child, isActiveOnly, visit);
}

}  // namespace

void SetLayerWithChildren(Place gobj, int layer) {
    if (!gobj.object) return Log::Error("[SetLayerWithChildren] This object is null !");
    ObjectUtil::ChangeLayerWithAllChilds(gobj.object, layer);
}

void SetLayerWithChildren(Place gobj, std::string_view layerName) {
    // A missing object passes 0 without looking the name up; the other overload logs and returns
    // before it would use the layer.
    SetLayerWithChildren(gobj, gobj.object ? LayerNamed(layerName) : 0);
}

Object* ShearchChildWith(Object& gT, std::string_view name) {
    return gT.Name() == name ? &gT : FindRecursive(&gT, name);
}

Object* FindRecursive(Place trans, std::string_view name) {
    if (!trans.object) return nullptr;
    // A child's whole branch is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child.
    for (Object* child : trans.object->Children()) {
        if (Object* found = ShearchChildWith(*child, name)) return found;
    }
    return nullptr;
}

std::vector<std::string> GetChildNames(Object& gobj, std::string_view name, bool isActiveOnly) {
    std::vector<std::string> list;
    ShearchChildNamesWith(list, gobj, name, isActiveOnly);
    return list;
}

void ShearchChildNamesWith(std::vector<std::string>& list, Object& gT, std::string_view name, bool isActiveOnly) {
    Visit(gT, isActiveOnly, [&](const Object& object) {
        if (object.Name().find(name) == std::string::npos) return;
        std::string rest = Text::Replace(object.Name(), name, "");
        // Duplicates are judged after the cut and against what the caller's list already held: for
        // "Slot", both "Slot1" and "1Slot" leave "1", which is added once. An exact match adds an
        // empty text.
        if (std::ranges::find(list, rest) == list.end()) list.push_back(std::move(rest));
    });
}

Objects GetChildsWithName(Object& gobj, std::string_view name, bool isActiveOnly) {
    Objects list;
    ShearchChildsWithName(list, gobj, name, isActiveOnly);
    return list;
}

// Takes every match, so objects that share the name are all listed, parents before their children.
void ShearchChildsWithName(Objects& list, Object& gT, std::string_view name, bool isActiveOnly) {
    Visit(gT, isActiveOnly, [&](Object& object) {
        if (object.Name() == name) list.emplace_back(object);
    });
}

Object* FindTransform(Place go, std::string_view path) {
    return go.object ? go.object->Find(path) : nullptr;
}

}  // namespace Quillbarn::Util::HierarchyExtensions
