#pragma once

#include "game/Interactables/Interactable.h"

namespace Engine {
class Graphic;
}

namespace Pebblewick::Tinderfall {

/// Where the player stands to work a station that has no worker of its own yet.
class WorkingSpot : public Interactable {
public:
    bool HasWorker() const { return static_cast<bool>(Player()); }

private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    Engine::Ref<Engine::Graphic> indicatorImage;
    ENGINE_FIELDS(WorkingSpot, Interactable, indicatorImage)
};

}  // namespace Pebblewick::Tinderfall
