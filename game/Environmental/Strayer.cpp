/*
 * Sends the agent to a new random point of the zone whenever the timer runs out, and tells the
 * animator how fast it moves. The bobbing is separate: it changes only the local height of the
 * model.
 */
#include "game/Environmental/Strayer.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Navigation/NavAgent.h"
#include "game/Environmental/StrayZone.h"
#include "game/Utils/Countdown.h"

using namespace Engine;

ENGINE_COMPONENT(Strayer)

void Strayer::OnFirstFrame() {
    agent = RequireComponent<NavAgent>();
    if (targetVisual) animator = targetVisual->GetComponent<Animator>();
    // A random start for the timer and for the wave keeps several strayers from turning and
    // bobbing in step.
    timer = Random().Range(0, wanderTimer);
    verticalPhaseOffset = Random().Range(0, 2 * Pi);

    if (!zone) Log::Error("StrayZone not set for Strayer!");
    if (!targetVisual) Log::Error("Target visual (Transform) not set for vertical movement!");
    if (!animator) Log::Error("Animator component not found!");
}

void Strayer::OnFrame() {
    if (zone && CountUp(timer, wanderTimer)) agent->SetDestination(zone->GetRandomPointInZone());
    if (animator) animator->SetFloat("Speed", glm::length(agent->Velocity()));
    if (targetVisual) Bob();
}

void Strayer::Bob() const {
    const auto wave = static_cast<float>(std::sin(Time::Now() * verticalSpeed + verticalPhaseOffset));
    Vec3 position = targetVisual->LocalPosition();
    // The sine's range of -1 to 1 becomes 0 to 1 here. With the default heights, a wave of 0 gives
    // 0.5, and so a height of 0.9.
    position.y = Lerp(yDown, yUp, (wave + 1) / 2);
    targetVisual->SetLocalPosition(position);
}
