/*
 * Resolves the references written in an object's record and words its errors with the file, object
 * and component. The first character of a path picks the search: "/" starts at the root, "." at
 * this object, "@" looks for a matching tail in ever wider surroundings, and anything else loads a
 * template. The object found is then matched against the wanted kind, itself before its
 * components.
 */
#include "engine/Scene/ObjectContext.h"

#include "engine/Core/Text.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Templates.h"

namespace Engine {
namespace {

/// A scene is built under a holder without a name, which is no part of the paths that its author knows.
std::string WrittenPath(const Object& object) {
    const std::string path = object.Path();
    // The holder's empty name makes the path "//Street/Cart", which is shown as "/Street/Cart".
    return path.starts_with("//") ? path.substr(1) : path;
}

}  // namespace

std::string ObjectContext::Describe() const {
    const std::string place = Text::Format("{0}: object \"{1}\"", file, WrittenPath(object));
    return component.empty() ? place : Text::Format("{0}, {1}", place, component);
}

Tracked& ObjectContext::Resolve(const FieldReader& field, std::string_view path, const ReferenceKind& wanted) const {
    Object* target = FindObject(field, path);
    if (!target) field.Fail(Text::Format("there is no object \"{0}\"", path));
    if (wanted.accepts(*target)) return *target;
    for (Component* candidate : target->Components()) {
        if (wanted.accepts(*candidate)) return *candidate;
    }
    field.Fail(Text::Format("\"{0}\" has no {1}", path, TypeName(wanted.type)));
}

Object* ObjectContext::FindObject(const FieldReader& field, std::string_view path) const {
    // The root is not named in the path: "/" alone is the root, and "/Wheel" is its child.
    if (path.starts_with('/')) return object.Root().Find(path.substr(1));
    if (path.starts_with('.')) return object.Find(path);
    if (path.starts_with('@')) {
        // The nearest scope with a match wins, so a same-named object farther out does not make
        // the reference ambiguous.
        for (Object* scope = &object; scope; scope = scope->Parent()) {
            if (Object* found = FindByTail(field, *scope, path.substr(1))) return found;
        }
        return nullptr;
    }
    try {
        return &Templates::Load(path);
    } catch (const DataError& error) {
        field.Fail(error.what());
    }
}

Object* FindByTail(const FieldReader& field, Object& scope, std::string_view tail) {
    Object* found = scope.PathEndsWith(tail) ? &scope : nullptr;
    for (Object* child : scope.Children()) {
        Object* other = FindByTail(field, *child, tail);
        // The search goes on after a first match, because a second one within the same scope must
        // fail rather than depend on the order of children.
        if (found && other) {
            field.Fail(Text::Format("\"{0}\" could be {1} or {2}", tail, WrittenPath(*found), WrittenPath(*other)));
        }
        if (other) found = other;
    }
    return found;
}

}  // namespace Engine
