#pragma once

#include "engine/Render/ParticleSystem.h"
#include "game/Component/CurrencyObject.h"
#include "game/Unlockable/PayPad.h"

class Unlockable;

/// The pad of one of a map's chains, which moves from step to step.
class ChainPad : public PayPad {
public:
    /// Goes to the object's buying point and asks its price.
    void Initialize(Unlockable& unlockable, int price, int paid);

protected:
    virtual void ShowIcons(const Unlockable& unlockable) = 0;
    /// Has the chain buy the step.
    virtual void Buy() = 0;

    Engine::Ref<Engine::Object> employeeIcon;
    Engine::Ref<Engine::Object> buildingIcon;

private:
    void PlayMoneyAnimation() final;
    void OnPaidInFull() final;

    Engine::Ref<CurrencyObject> moneyPrefab;
    Engine::Ref<Engine::ParticleSystem> confetti;  // optional, and no child: the pad moves on
    ENGINE_FIELDS(ChainPad, PayPad, moneyPrefab, confetti, employeeIcon, buildingIcon)
};
