#pragma once

#include <vector>

#include "engine/Navigation/Avoidance.h"

namespace Engine {

class NavAgent;

/// The enabled agents. Private to this folder.
class Crowd {
public:
    void Add(NavAgent& agent) { agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents, &agent); }

    /// Moves those who have somewhere to go. The others are only walked around.
    void Update(float seconds);

private:
    std::vector<NavAgent*> agents;
    std::vector<Pedestrian> pedestrians;
};

}  // namespace Engine
