#pragma once

#include <vector>

#include "floor/Scripts/Core/StackType.h"
#include "game/Interactables/Interactable.h"

namespace Pebblewick::Tinderfall {

/// The column on a station in which items wait to be served or packed.
class ObjectStack : public Interactable {
public:
    Tinderfall::StackType StackType() const { return stackType; }
    int Count() const { return static_cast<int>(objects.size()); }
    bool IsFull() const { return Count() >= MaxStack; }
    /// Whether there will still be a place once all that is on its way has come.
    bool HasRoom() const { return Count() + Expected < MaxStack; }

    void AddToStack(Engine::Object& object);
    /// Takes the top item, out of the air if need be. Throws when there is none.
    Engine::Object& RemoveFromStack();

    /// Set by its station, so 0 until that is bought.
    int MaxStack = 0;
    /// Items that workers are bringing.
    int Expected = 0;

private:
    void OnFrame() override;

    Tinderfall::StackType stackType = Tinderfall::StackType::None;
    float stackInterval = 0.05f;  // seconds between two sounds while the player stands here
    ENGINE_FIELDS(ObjectStack, Interactable, stackType, stackInterval)

    std::vector<Engine::Ref<Engine::Object>> objects;
    float stackTimer = 0;
};

}  // namespace Pebblewick::Tinderfall
