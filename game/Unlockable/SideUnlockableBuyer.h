#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "game/Unlockable/ChainPad.h"

/// A side chain's pad.
class SideUnlockableBuyer : public ChainPad {
public:
    /// Its chain's key in the scene's record.
    std::string Id;
    Engine::Event<> OnUnlock;

private:
    void OnCreate() override;
    void ShowIcons(const Unlockable& unlockable) override;
    void RecordPayment() override;
    void Buy() override { OnUnlock.Raise(); }

    Engine::Ref<Engine::Object> defaultIcon;
    Engine::Ref<Engine::Object> moneyIcon;
    ENGINE_FIELDS(SideUnlockableBuyer, ChainPad, defaultIcon, moneyIcon)
};
