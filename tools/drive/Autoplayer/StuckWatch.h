#pragma once

#include <vector>

#include "engine/Navigation/NavAgent.h"

namespace Drive {

/// Notices a customer, an employee or an animal that has somewhere to go and gets nowhere.
class StuckWatch {
public:
    /// Call it about once a second. Throws a Failure for an agent that has trodden one spot for 20 seconds.
    void Look(double now);

private:
    struct Sighting {
        Engine::Ref<Engine::NavAgent> agent;
        Engine::Vec3 place;
        double since;
    };

    std::vector<Sighting> sightings;  // of those who were on their way at the last look
};

}  // namespace Drive
