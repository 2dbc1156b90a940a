/*
 * Chooses the tutorial text, the object its arrow points at and the next thing to buy.
 * RefreshNextTargetAndCheckBuyable runs first, because the later steps read the target it stores.
 * Then either the text of the last unlocked step or the hint to buy the next one is shown. Code
 * that changes the state need only set NeedRefreshTutorialDeferred, which a routine checks once a
 * second.
 */
#include "engine/Core/Waits.h"
#include "engine/UI/Label.h"
#include "game/Managers/CameraManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LanguageManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/View/UIViewMain.h"
#include "game/Unlockable/SideUnlockableBuyer.h"
#include "game/Unlockable/UnlockableBuyer.h"

using namespace Engine;

namespace {

std::string TutorialLine(std::string_view key) {
    return LanguageManager::Instance()->GetTextData(LanguageDataType::Tutorial, key);
}

// Pads that are not active in the scene are passed over. On equal prices the earlier pad stays,
// and null means that none is shown.
const PayPad* CheapestShown(const std::vector<Ref<SideUnlockableBuyer>>& pads) {
    const PayPad* cheapest = nullptr;
    for (const auto& pad : pads) {
        if (!pad->Object().IsActiveInScene()) continue;
        if (!cheapest || pad->UnlockPrice() < cheapest->UnlockPrice()) cheapest = pad.Get();
    }
    return cheapest;
}

}  // namespace

bool GameManager::RefreshNextTargetAndCheckBuyable() {
    // While the main chain has steps left, its pad is the target; side pads are considered only
    // after that.
    if (!IsChainComplete()) {
        nextUnlockableTarget = unlockableBuyer->Object();
        // What is already paid counts: a price of 500 with 200 paid needs a balance of 300.
        return GetMoney() >= std::int64_t{CurrentUnlockPrice()} - PaidAmount();
    }
    const PayPad* pad = CheapestShown(SideUnlockableBuyerList);
    nextUnlockableTarget = pad ? &pad->Object() : nullptr;
    return pad && GetMoney() >= pad->Remaining();
}

void GameManager::RefreshTutorial(bool preferShowMain) {
    // Cleared first, since the main text may be shown without an arrow and would otherwise keep
    // the old target.
    CurrentTutorialArrowTarget = nullptr;
    const bool buyable = RefreshNextTargetAndCheckBuyable();
    if (preferShowMain || !buyable) RefreshTutorialForMain(preferShowMain);
    // When the main text is preferred, the purchase hint appears only if that text came out empty.
    // Otherwise a purchase within reach always wins, and the main text was not even set above.
    if (buyable && (!preferShowMain || tutorialText->Text().empty())) RefreshTutorialForUnlock();
    nextButtonArrow->SetActive(buyable && nextArrowNotShown);
    UIManager::Instance()->UIViewMain().ShowNextTargetButton(static_cast<bool>(nextUnlockableTarget));
    NeedRefreshTutorialDeferred = false;
}

void GameManager::RefreshTutorialForMain(bool setTutorialArrowTarget) {
    // The text belongs to the step bought last, so there is none before the first purchase, and
    // none once the chain is complete.
    if (UnlockCount() == 0 || IsChainComplete()) return tutorialText->SetText("");
    const UnlockableItem& last = unlockableItems[UnlockCount() - 1];
    tutorialText->SetText(last.tutrialText.empty() ? "" : TutorialLine(last.tutrialText));
    if (!setTutorialArrowTarget) return;
    CurrentTutorialArrowTarget = last.tutorialArrowTargetOverride;
    IsCurrentTutorialArrowTargetEmplyee = false;
}

void GameManager::RefreshTutorialForUnlock() {
    tutorialText->SetText(TutorialLine(UnlockNextObjectKey));
    CurrentTutorialArrowTarget = nextUnlockableTarget;
    IsCurrentTutorialArrowTargetEmplyee = false;
}

void GameManager::OnClickShowNextUnlockable() {
    // RefreshTutorial also tests this flag, so later refreshes do not bring the arrow back.
    nextArrowNotShown = false;
    nextButtonArrow->SetActive(false);
    // The stored target may date from an earlier refresh, so it is chosen anew before the camera
    // moves.
    RefreshNextTargetAndCheckBuyable();
    if (nextUnlockableTarget) CameraManager::Instance()->ShowTarget(*nextUnlockableTarget, PadShowTime);
}

Routine GameManager::RefreshTutorialDeferred() {
    co_await EndOfFrame();
    RefreshTutorial(true);
    while (true) {
        co_await Seconds(1);
        if (NeedRefreshTutorialDeferred) RefreshTutorial(false);
    }
}
