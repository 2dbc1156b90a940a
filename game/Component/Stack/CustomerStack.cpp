/*
 * Shows the tray from the first portion on and hides it when the last is taken.
 */
#include "game/Component/Stack/CustomerStack.h"

ENGINE_COMPONENT(CustomerStack)

void CustomerStack::AddToStack(FoodStackItem& item) {
    BaseStack::AddToStack(item);
    tray->SetActive(true);
}

FoodStackItem* CustomerStack::RemoveFromStack() {
    FoodStackItem* item = BaseStack::RemoveFromStack();
    tray->SetActive(Count() > 0);
    return item;
}
