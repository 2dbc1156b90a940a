#pragma once

#include "game/Component/Stack/BaseStack.h"
#include "game/Component/Stack/GatheredStackItem.h"

class HUDMax;

/// A column of gathered items. The player's also gives feedback and shows when it is full.
class GatheredStack : public BaseStack<GatheredStackItem> {
public:
    void AddToStack(GatheredStackItem& item) override;
    GatheredStackItem* RemoveFromStack() override;
    /// Scatters every item on the ground around the player.
    void DropStackItem();
    void CheckAndShowMaxText();

    bool IsPlayerStack = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine WatchCapacity();

    ENGINE_FIELDS(GatheredStack, StackColumn, IsPlayerStack)

    Engine::Ref<HUDMax> maxText;
    Engine::RoutineHandle capacityCheck;
};
