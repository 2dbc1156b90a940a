#pragma once

#include <optional>

#include "engine/Navigation/NavAgent.h"

/// Where an agent was last sent, so that it plans no new path for a point next to that one.
class Destination {
public:
    /// Points nearer to each other than `tolerance` count as one.
    explicit Destination(float tolerance) : tolerance(tolerance) {}

    void Send(Engine::NavAgent& agent, Engine::Vec3 point) {
        if (!agent.IsActiveAndEnabled() || (last && glm::distance(*last, point) < tolerance)) return;
        last = point;
        agent.SetDestination(point);
    }

    /// For when the agent has lost its path.
    void Forget() { last.reset(); }

private:
    float tolerance;
    std::optional<Engine::Vec3> last;
};
