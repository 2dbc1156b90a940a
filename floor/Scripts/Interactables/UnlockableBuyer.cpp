/*
 * Links the pay pad to the floor's chain. The manager calls Initialize with a step, its price and
 * what is already paid; payments are then recorded with the manager, and the full sum triggers the
 * purchase.
 */
#include "floor/Scripts/Interactables/UnlockableBuyer.h"

#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "floor/Scripts/Core/AudioManager.h"
#include "floor/Scripts/Core/PoolManagerEx.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Unlockables/Unlockable.h"
#include "game/Component/CurrencyObject.h"
#include "game/Controllers/PlayerController.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(UnlockableBuyer)

void UnlockableBuyer::Initialize(const Unlockable& unlockable, int price, int paid) {
    Object().SetPosition(unlockable.GetBuyingPoint());
    SetPrice(price, paid);
    icon->SetSprite(unlockable.NextIcon());
}

void UnlockableBuyer::RecordPayment() {
    // Changes the record in memory only; the manager's next save writes it.
    RestaurantManager::Instance()->SetPaidAmount(PaidAmount());
}

void UnlockableBuyer::PlayMoneyAnimation() {
    PoolManagerEx& pools = *PoolManagerEx::Instance();
    Engine::Object& bill = *pools.SpawnObject("Money");
    bill.SetPosition(Player()->Object().Position() + Axis::Up * CurrencyObject::Lift);
    // The bill is pooled, and goes back once it has jumped from the player to the pad.
    pools.ReturnAfterJump(bill, Object().Position(), CurrencyObject::JumpHeight, CurrencyObject::JumpTime);
    AudioManager::Instance()->PlaySFX(AudioID::Money);
}

void UnlockableBuyer::OnPaidInFull() {
    // Before this returns, the manager has called Initialize for the next step or hidden the pad.
    RestaurantManager::Instance()->BuyUnlockable();
}

}  // namespace Pebblewick::Tinderfall
