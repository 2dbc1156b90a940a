/*
 * Hands items one at a time from the station's stack to a carrier's column. The player is served
 * from OnFrame and employees through ExecuteTask, on separate timers, so neither holds up the
 * other.
 */
#include "game/Interactables/IngredientPile.h"

#include "game/Component/Stack/GatheredStack.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Utils/Countdown.h"

ENGINE_COMPONENT(IngredientPile)

void IngredientPile::OnCreate() {
    EmployeeManager::Instance()->AddTask(*this);
}

void IngredientPile::OnFrame() {
    // The countdown comes last in the test, so it stands still while the player is away or has no
    // room.
    if (Player() && Player()->HasRoom() && CountDown(stackTimer, stackInterval)) HarvestMeat(Player()->GatheredStack());
}

void IngredientPile::ExecuteTask(EmployeeController& employee) {
    // The timer belongs to the pile, so employees who work here together share its pace.
    if (!employee.IsFullStack() && CountDown(employeeStackTimer, 2 * stackInterval)) HarvestMeat(employee.Stack());
}

int IngredientPile::Count() const {
    return harvestStack->Count();
}

const GatheredStackItem& IngredientPile::TopItem() const {
    return harvestStack->Top();
}

void IngredientPile::AddMeat(GatheredStackItem& item) {
    harvestStack->AddToStack(item);
}

void IngredientPile::HarvestMeat(GatheredStack& column) {
    if (GatheredStackItem* item = harvestStack->RemoveFromStack()) column.AddToStack(*item);
}
