#pragma once

#include "engine/UI/Graphic.h"
#include "game/Interactables/Interactable.h"

/// A zone with a mark on the ground that turns green under the player.
class MarkedZone : public Interactable {
protected:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

private:
    Engine::Ref<Engine::Graphic> indicator;
    ENGINE_FIELDS(MarkedZone, Interactable, indicator)
};
