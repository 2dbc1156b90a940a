/*
 * Sends the agent to a random point near where it now stands each time the patrol timer runs out,
 * and passes its speed to the animator.
 */
#include "game/Environmental/MoveAround.h"

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "game/Utils/Chance.h"
#include "game/Utils/Countdown.h"

using namespace Engine;

ENGINE_COMPONENT(MoveAround)

void MoveAround::OnCreate() {
    if (!agent) agent = RequireComponent<NavAgent>();
}

void MoveAround::OnFrame() {
    if (animator) animator->SetFloat("Speed", glm::length(agent->Velocity()));
    if (!CountUp(patrolTimer, patrolInterval)) return;
    // Drawn anew for each leg, so the field's set value rules only the first wait.
    patrolInterval = static_cast<float>(Random().Between(1, 3));
    agent->SetDestination(RandomPointAround(Object().Position(), Random().Range(2, 4)));
}
