#pragma once

#include "engine/Scene/Component.h"

class InteractableManager;
class PlayerController;

/// A place that reacts to the player walking into its trigger collider, with one call on entering and one on leaving.
/// Of zones that overlap, only the first to see the player is entered.
class Interactable : public Engine::Component {
protected:
    /// An override calls this.
    void OnEnable() override;
    virtual void OnPlayerEnter() {}
    /// Not called when the zone is switched off under the player, who then stays recorded.
    virtual void OnPlayerExit() {}
    /// Forgets the player without OnPlayerExit, for a zone that has switched its collider off.
    void Dismiss() {
        Vacate();
        player = nullptr;
    }

public:
    /// Set from just before OnPlayerEnter until just after OnPlayerExit.
    const Engine::Ref<PlayerController>& Player() const { return player; }

private:
    void OnDisable() final;
    void OnTriggerStay(Engine::Collider& other) final;
    void OnTriggerExit(Engine::Collider& other) final;
    void Vacate();

    Engine::Ref<InteractableManager> manager;  // the one that was there when the zone was enabled
    Engine::Ref<PlayerController> player;
};
