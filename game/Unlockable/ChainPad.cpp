/*
 * Gives a pay pad its place, price and effects for one step of a chain. Payment itself runs in the
 * base class, which calls back here for each step of money and once the price is met.
 */
#include "game/Unlockable/ChainPad.h"

#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Unlockable/Unlockable.h"

using namespace Engine;

void ChainPad::Initialize(Unlockable& unlockable, int price, int paid) {
    Object().SetPosition(unlockable.GetBuyingPoint());
    SetPrice(price, paid);
    ShowIcons(unlockable);
}

void ChainPad::PlayMoneyAnimation() {
    PoolManager& pools = *PoolManager::Instance();
    const Vec3 start = Player()->Object().Position() + Axis::Up * CurrencyObject::Lift;
    pools.DespawnAfterJump(pools.Spawn(moneyPrefab->Object(), start), Object().Position(), CurrencyObject::JumpHeight,
                           CurrencyObject::JumpTime);
    GameManager::VibrateSoft();
    Player()->OnImpulseSound(ImpulseSoundType::PAPER);
}

void ChainPad::OnPaidInFull() {
    // The confetti is placed and played before Buy, because buying may move the pad to the next
    // step.
    if (confetti) {
        confetti->Object().SetPosition(Object().Position());
        confetti->Play();
    }
    Buy();
}
