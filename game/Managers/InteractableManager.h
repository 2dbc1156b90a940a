#pragma once

#include "game/Common/SingletonBase.h"

class Interactable;

/// Sees to it that the player is in at most one zone at a time. Without it no zone is ever entered.
class InteractableManager : public SingletonBase<InteractableManager> {
public:
    /// Whether this is the zone that the player has entered.
    bool ContactStatus(const Interactable& zone) const { return entered == &zone; }

private:
    friend class Interactable;

    Engine::Ref<Interactable> entered;
};
