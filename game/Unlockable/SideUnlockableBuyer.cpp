/*
 * Adds itself to the game manager's list, picks the icon for the next step and stores payments
 * under the chain's Id. The controller has to set Id before the first price, since setting a price
 * already records a payment.
 */
#include "game/Unlockable/SideUnlockableBuyer.h"

#include "game/Managers/GameManager.h"
#include "game/Unlockable/Unlockable.h"

ENGINE_COMPONENT(SideUnlockableBuyer)

void SideUnlockableBuyer::OnCreate() {
    GameManager::Instance()->SideUnlockableBuyerList.emplace_back(this);
}

void SideUnlockableBuyer::ShowIcons(const Unlockable& unlockable) {
    using enum UnlockIconType;
    const UnlockIconType type = unlockable.Type();
    // A building shows its own icon at level 0 and the employee icon at level 1; from level 2 it
    // shows neither.
    buildingIcon->SetActive(type == Building && unlockable.Level() == 0);
    employeeIcon->SetActive(type == Employee || (type == Building && unlockable.Level() == 1));
    if (defaultIcon) defaultIcon->SetActive(type == Default);
    if (moneyIcon) moneyIcon->SetActive(type == Money);
}

void SideUnlockableBuyer::RecordPayment() {
    // Without a record for this Id the payment is kept only in the pad.
    SideUnlockableData* record = GameManager::Instance()->SideUnlockableDataList().Find(Id);
    if (record) record->PaidAmount = PaidAmount();
}
