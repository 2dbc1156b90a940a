/*
 * Compares every agent under way with its sighting from the look before, and fails the run once
 * one has stayed within half a metre for over 20 seconds. An agent that stops or arrives drops off
 * the list and starts afresh.
 */
#include "tools/drive/Autoplayer/StuckWatch.h"

#include <algorithm>
#include <utility>

#include "engine/Core/Text.h"
#include "engine/Scene/Scenes.h"
#include "tools/drive/Driver.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr double Patience = 20;  // seconds
constexpr float Headway = 0.5f;  // metres

bool IsOnItsWay(const NavAgent& agent) {
    return (agent.HasPath() || agent.PathPending()) && !agent.IsStopped() && agent.RemainingDistance() > Headway;
}

}  // namespace

void StuckWatch::Look(double now) {
    const std::vector<Sighting> earlier = std::exchange(sightings, {});
    for (const Ref<NavAgent>& agent : Scenes::FindAll<NavAgent>()) {
        if (!IsOnItsWay(*agent)) continue;
        const Vec3 place = agent->Object().Position();
        const auto last = std::ranges::find(earlier, agent, &Sighting::agent);
        const bool hasStayed = last != earlier.end() && glm::distance(last->place, place) < Headway;
        // Keeps the first place and time, so slow progress adds up: at 0.2 metres a look, the
        // third look finds 0.6 and starts a new sighting.
        sightings.push_back(hasStayed ? *last : Sighting{agent, place, now});
        if (now - sightings.back().since > Patience) {
            throw Failure(Text::Format("{0} is stuck at ({1:0.#}, {2:0.#})", agent->Object().Path(), place.x, place.z));
        }
    }
}

}  // namespace Drive
