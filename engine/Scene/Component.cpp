/*
 * Passes changes of a component's state to the current world, which carries them out, and starts
 * routines.
 */
#include "engine/Scene/Component.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Scene/World.h"

namespace Engine {
namespace {

struct Mover : Component {
    Vec3 velocity;
};
static_assert(sizeof(Mover) <= 64, "a component with a few fields of its own no longer fits a cache line");

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    World::Current().Synchronize(*this);
}

void Component::DestroyComponent() {
    World::Current().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's state counts, so a disabled component may start a routine; on an inactive
    // object the caller gets an empty handle.
    if (object->IsActiveInScene()) return routines.Start(std::move(routine));
    Log::Warning(Text::Format("{0} cannot start a routine while \"{1}\" is inactive", Kind().name, object->Path()));
    return {};
}

}  // namespace Engine
