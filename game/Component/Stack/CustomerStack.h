#pragma once

#include "game/Component/Stack/BaseStack.h"
#include "game/Component/Stack/FoodStackItem.h"

/// A customer's portions, with a tray under them while there are any.
class CustomerStack : public BaseStack<FoodStackItem> {
public:
    void AddToStack(FoodStackItem& item) override;
    FoodStackItem* RemoveFromStack() override;

private:
    Engine::Ref<Engine::Object> tray;
    ENGINE_FIELDS(CustomerStack, StackColumn, tray)
};
