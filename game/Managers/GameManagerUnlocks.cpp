/*
 * Carries the main chain of unlockables forward, one purchase at a time. UnlockCount is both the
 * number of steps bought and the index of the next one, so it equals the list's size when nothing
 * is left. BuyUnlockable updates the records first, then the pads, tutorial and camera that read
 * them, and saves last.
 */
#include <algorithm>

#include "engine/Platform/PrefsBatch.h"
#include "game/Managers/AdvertisementManager.h"
#include "game/Managers/CameraManager.h"
#include "game/Managers/GameManager.h"
#include "game/Unlockable/SideUnlockableController.h"
#include "game/Unlockable/Unlockable.h"
#include "game/Unlockable/UnlockableBuyer.h"

using namespace Engine;

int GameManager::UnlockCount() const {
    return std::clamp(sceneData.UnlockCount, 0, static_cast<int>(unlockableItems.size()));
}

int GameManager::MostExpensiveUnlockPriceEver() const {
    return HighestPriceOfFirst(UnlockCount());
}

int GameManager::MostExpensiveUnlockPriceEverIncludingNext() const {
    // With prices 100, 300 and 200 and one step bought, the next step counts too and the result is
    // 300. Before the first purchase it is 0, whatever the first step costs.
    return UnlockCount() == 0 ? 0 : HighestPriceOfFirst(UnlockCount() + (IsChainComplete() ? 0 : 1));
}

int GameManager::HighestPriceOfFirst(int count) const {
    int highest = 0;
    for (int step = 0; step < count; ++step) highest = std::max(highest, unlockableItems.at(step).price);
    return highest;
}

void GameManager::RefreshUnlockableBuyer() {
    if (IsChainComplete()) {
        unlockableBuyer->Object().SetActive(false);
    } else {
        const UnlockableItem& next = unlockableItems[UnlockCount()];
        unlockableBuyer->Initialize(*next.unlockable, next.price, PaidAmount());
    }
    for (const auto& chain : Scenes::FindAll<SideUnlockableController>()) chain->RefreshUnlockableBuyer();
}

void GameManager::BuyUnlockable() {
    const Prefs::Batch batch;
    // Throws when no step is left, because the count is then one past the last index.
    const UnlockableItem& bought = unlockableItems.at(UnlockCount());
    bought.unlockable->Unlock(true);
    AddPassExp(bought.passExp);
    sceneData.UnlockCount = UnlockCount() + 1;
    // Both fields must change before the refreshes below, which read them; a leftover amount would
    // count towards the next step's price.
    sceneData.PaidAmount = 0;
    // Needs the experience added above, since maps open by pass level.
    CheckUnlockNextMap();
    RefreshUnlockableBuyer();
    RefreshTutorial(true);
    if (!IsChainComplete() && unlockableItems[UnlockCount()].unlockable->IsShowingTarget()) {
        CameraManager::Instance()->ShowTarget(unlockableBuyer->Object(), PadShowTime);
    }
    CompletePurchase();
}

void GameManager::CompletePurchase() const {
    // Purchases also work without an advertisement manager.
    if (const auto ads = AdvertisementManager::Instance()) ads->SetDidGoodAction(true);
    SaveGameData();
}
