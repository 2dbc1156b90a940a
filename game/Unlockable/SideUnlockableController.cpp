/*
 * Walks a chain of unlockables in order, with progress held in the game manager's record, not
 * here. The first frame replays the steps already bought and sets the pad on the next; each
 * completed payment then raises OnUnlock, which runs Buy and moves the pad on.
 */
#include "game/Unlockable/SideUnlockableController.h"

#include <algorithm>

#include "engine/Platform/PrefsBatch.h"
#include "game/Managers/GameManager.h"
#include "game/Unlockable/SideUnlockableBuyer.h"
#include "game/Unlockable/Unlockable.h"

ENGINE_COMPONENT(SideUnlockableController)

void SideUnlockableController::OnFirstFrame() {
    // Initialize writes the paid amount back through this Id, so it must be set before the pad is
    // refreshed.
    unlockableBuyer->Id = Id();
    unlockableBuyer->OnUnlock.Subscribe(this, &SideUnlockableController::Buy);
    for (int step = 0; step < UnlockCount(); ++step) unlockableItems[step].unlockable->Unlock(false);
    RefreshUnlockableBuyer();
    OnStatUpdate.Raise();
}

SideUnlockableData& SideUnlockableController::Record() const {
    return GameManager::Instance()->SideUnlockableDataList()[Id()];
}

int SideUnlockableController::UnlockCount() const {
    // A stored count beyond the end of the chain is cut to its length: 7 in a chain of 5 counts as
    // 5.
    return std::clamp(Record().UnlockCount, 0, static_cast<int>(unlockableItems.size()));
}

int SideUnlockableController::PaidAmount() const {
    return Record().PaidAmount;
}

void SideUnlockableController::RefreshUnlockableBuyer() {
    if (IsChainComplete()) return unlockableBuyer->Object().SetActive(false);
    const UnlockableItem& next = unlockableItems[UnlockCount()];
    unlockableBuyer->Initialize(*next.unlockable, next.price, PaidAmount());
    // The pad stays hidden while its price is above the highest unlock price so far.
    unlockableBuyer->Object().SetActive(next.price <= GameManager::Instance()->MostExpensiveUnlockPriceEver());
}

void SideUnlockableController::Buy() {
    const Engine::Prefs::Batch batch;
    GameManager& game = *GameManager::Instance();
    // Taken before the record changes, so that the unlock, the experience and the new count all
    // refer to the same step.
    const int step = UnlockCount();
    unlockableItems.at(step).unlockable->Unlock(true);
    game.AddPassExp(unlockableItems[step].passExp);
    Record().UnlockCount = step + 1;
    // The next step starts unpaid, and this must come before the refresh, which passes the amount
    // to the pad.
    if (!IsChainComplete()) Record().PaidAmount = 0;
    RefreshUnlockableBuyer();
    game.RefreshTutorial(false);
    game.CheckUnlockNextMap();
    game.CompletePurchase();
    OnStatUpdate.Raise();
    OnUnlockEvent.Raise();
}
