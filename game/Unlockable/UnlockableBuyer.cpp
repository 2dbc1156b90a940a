#include "game/Unlockable/UnlockableBuyer.h"

#include "game/Managers/GameManager.h"
#include "game/Unlockable/Unlockable.h"

ENGINE_COMPONENT(UnlockableBuyer)

void UnlockableBuyer::ShowIcons(const Unlockable& unlockable) {
    const bool isBuilding = unlockable.Type() == UnlockIconType::Building;
    buildingIcon->SetActive(isBuilding && unlockable.Level() == 0);
    employeeIcon->SetActive(!isBuilding || unlockable.Level() == 1);
}

void UnlockableBuyer::RecordPayment() {
    GameManager::Instance()->SetPaidAmount(PaidAmount());
}

void UnlockableBuyer::Buy() {
    GameManager::Instance()->BuyUnlockable();
}
