#pragma once

#include "game/Utils/Destination.h"

/// A person who gets about with the navigation agent beside it.
class Walker : public Engine::Component {
public:
    /// A destination next to the last one is ignored, so this may be called in every frame.
    void MoveToPosition(Engine::Vec3 position) { lastPosition.Send(*agent, position); }
    bool HasArrived() const { return agent->HasArrived(); }

protected:
    /// An override calls this.
    void OnCreate() override { agent = RequireComponent<Engine::NavAgent>(); }
    /// Fast enough to be shown walking.
    bool IsMoving() const { return Engine::LengthSquared(agent->Velocity()) > 0.1f; }

    Engine::Ref<Engine::NavAgent> agent;

private:
    Destination lastPosition{0.05f};
};
