/*
 * Keeps a table of generations by slot, against which each Handle is checked. A Tracked takes a
 * vacant slot, or adds one, and gives it back when it expires.
 */
#include "engine/Core/Ref.h"

#include <vector>

namespace Engine {
namespace {

constexpr std::uint32_t EndlessGeneration = Forever.lifetime.generation;

struct Slots {
    // Slot 0 is never vacant, so its generation stays that of Forever.
    std::vector<std::uint32_t> generations{EndlessGeneration};
    std::vector<std::uint32_t> vacant;
};

/// Never destroyed: static objects are tracked too, and may end after this file's statics would.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

// Set at compile time, so Forever and empty handles can be checked before any Tracked exists.
constinit const std::uint32_t* Handle::generations = &EndlessGeneration;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the table may have moved it.
        Handle::generations = slots.generations.data();
    }
    handle = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor calls this again after an early Expire; a second pass would list the slot as
    // vacant twice.
    if (!handle.IsAlive()) return;
    Slots& slots = AllSlots();
    // Outdates all handles to this lifetime before the slot can be reused.
    ++slots.generations[handle.slot];
    slots.vacant.push_back(handle.slot);
}

void ThrowMissingReference(bool wasSet) {
    throw MissingReference(wasSet ? "used a reference to something that has been destroyed"
                                  : "used a reference that is not set");
}

}  // namespace Engine
