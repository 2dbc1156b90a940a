/*
 * Refreshes the mesh and moves the agents that have something to do, and does neither while all
 * are idle.
 */
#include "engine/Navigation/Crowd.h"

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/NavMesh.h"

namespace Engine {

void Crowd::Update(float seconds) {
    if (std::ranges::all_of(agents, &NavAgent::IsIdle)) return;

    auto& mesh = Global<NavMesh>();
    mesh.Refresh();
    pedestrians.clear();
    // Idle agents are listed too, and all before anyone moves, so the order of updating does not
    // change what each agent sees.
    for (const NavAgent* agent : agents) pedestrians.push_back(agent->AsPedestrian());
    for (NavAgent* agent : agents) {
        if (!agent->IsIdle()) agent->Update(mesh, pedestrians, seconds);
    }
}

}  // namespace Engine
