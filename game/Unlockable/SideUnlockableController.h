#pragma once

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Unlockable/UnlockableItem.h"

class SideUnlockableBuyer;
struct SideUnlockableData;

/// A chain beside the main one, with a pad of its own. A step is offered once a main step at least as dear is bought.
class SideUnlockableController : public Engine::Component {
public:
    /// Its key in the scene's record: the name of its object.
    const std::string& Id() const { return Object().Name(); }
    int UnlockCount() const;
    int PaidAmount() const;
    bool IsChainComplete() const { return UnlockCount() == std::ssize(unlockableItems); }
    const std::vector<UnlockableItem>& UnlockableItems() const { return unlockableItems; }
    const Engine::Ref<SideUnlockableBuyer>& Pad() const { return unlockableBuyer; }
    /// Moves the pad to the next step, or hides it.
    void RefreshUnlockableBuyer();

    /// Raised on the first frame and after each purchase.
    Engine::Event<> OnStatUpdate;
    /// Raised after each purchase, last of all.
    Engine::Event<> OnUnlockEvent;

private:
    void OnFirstFrame() override;
    void Buy();
    SideUnlockableData& Record() const;

    Engine::Ref<SideUnlockableBuyer> unlockableBuyer;
    std::vector<UnlockableItem> unlockableItems;
    ENGINE_FIELDS(SideUnlockableController, Component, unlockableBuyer, unlockableItems)
};
