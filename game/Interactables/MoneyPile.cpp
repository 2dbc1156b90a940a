/*
 * Shows up to maxPile bills as pooled objects and merely counts the rest. Collect credits the
 * hidden ones in one sum, then removes and credits the visible ones until none is left.
 */
#include "game/Interactables/MoneyPile.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Waits.h"
#include "game/Common/Wallet.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PoolManager.h"

using namespace Engine;

ENGINE_COMPONENT(MoneyPile)

namespace {

constexpr int maxTweens = 20;
/// The last few bills go one by one, at this interval.
constexpr int FewBills = 8;
constexpr float FewBillsInterval = 0.03f;

}  // namespace

void MoneyPile::AddMoney(int bills) {
    for (int i = 0; i < bills; ++i) {
        if (Count() < maxPile) {
            AddObject(PoolManager::Instance()->Spawn(moneyPrefab->Object(), Vec3(0)));
        } else {
            ++hiddenMoney;
        }
        // Bills that arrive while the player already stands here bring no new entry, so collecting
        // is started from here.
        if (!isCollectingMoney && Player()) StartRoutine(Collect());
    }
}

void MoneyPile::OnPlayerEnter() {
    // Remembered because Collect runs on after the player has left, when Player() is null.
    collector = Player();
    StartRoutine(Collect());
}

// Collect asks this before each bill, so a batch stops once the pile is down to FewBills: of 10
// bills with a multiplier of 5, two go before the rate falls to 1.
int MoneyPile::CollectRate() const {
    return Count() > FewBills ? collectMultiplier : 1;
}

Routine MoneyPile::Collect() {
    isCollectingMoney = true;
    Wallet::OfScene().AdjustMoney(std::exchange(hiddenMoney, 0));
    while (Count() > 0) {
        for (int taken = 0; taken < CollectRate() && Count() > 0; ++taken) {
            PoolManager::Instance()->Despawn(RemoveObject());
            Wallet::OfScene().AdjustMoney(1);
            if (!Player()) Drop();
        }
        co_await Seconds(CollectRate() > 1 ? 0 : FewBillsInterval);
    }
    isCollectingMoney = false;
}

void MoneyPile::Drop() {
    // Skipping a flying bill costs no money, as Collect has credited it already.
    if (!isCollectingMoney || Count() == 0 || currentTweenCount >= maxTweens) return;
    Engine::Object& bill = PoolManager::Instance()->Spawn(moneyPrefab->Object(), Top().Position());
    ++currentTweenCount;
    const Vec3 target = collector->Object().Position() + Axis::Up * CurrencyObject::Lift;
    PoolManager::Instance()->DespawnAfterJump(bill, target, CurrencyObject::JumpHeight, CurrencyObject::JumpTime);
    // Frees the place among the maxTweens when the jump's time is up.
    Tweens::After(this, CurrencyObject::JumpTime, [this] { --currentTweenCount; });
    GameManager::VibrateSoft();
    collector->OnImpulseSound(ImpulseSoundType::PAPER);
}
