#pragma once

#include <string_view>

#include "engine/Core/FieldReader.h"

namespace Engine {

class Object;

/// The place of an object's or a component's record in a file: it words errors and resolves references from there.
class ObjectContext final : public ReadContext {
public:
    ObjectContext(std::string_view file, Object& object, std::string_view component = {})
        : ReadContext({}), file(file), object(object), component(component) {}

    std::string Describe() const override;
    Tracked& Resolve(const FieldReader& field, std::string_view path, const ReferenceKind& wanted) const override;

private:
    Object* FindObject(const FieldReader& field, std::string_view path) const;

    std::string_view file;
    Object& object;
    std::string_view component;
};

/// The one object in or at `scope` whose path ends in `tail`, or null. Fails the field when there are several.
Object* FindByTail(const FieldReader& field, Object& scope, std::string_view tail);

}  // namespace Engine
