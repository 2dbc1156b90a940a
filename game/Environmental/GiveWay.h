#pragma once

#include "engine/Scene/Component.h"

/// Steps aside for the player. Its object is the body of someone whose parent walks a straight line.
class GiveWay : public Engine::Component {
private:
    void OnLateFrame() override;

    float clearance = 0.95f;  // metres kept from the player
    ENGINE_FIELDS(GiveWay, Component, clearance)
};
