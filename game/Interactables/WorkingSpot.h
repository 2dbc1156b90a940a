#pragma once

#include "engine/Core/Event.h"
#include "game/Interactables/MarkedZone.h"

/// Where the player stands to man a station.
class WorkingSpot : public MarkedZone {
public:
    bool HasWorker() const { return static_cast<bool>(Player()); }

    Engine::Event<> PlayerEntered;
    Engine::Event<> PlayerExited;

private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
};
