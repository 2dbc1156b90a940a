/*
 * Sets off the jump clip again and again, with a random pause after each leap.
 */
#include "game/Environmental/BigFish.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/Core/Waits.h"

using namespace Engine;

ENGINE_COMPONENT(BigFish)

void BigFish::OnFirstFrame() {
    StartRoutine(KeepJumping());
}

Routine BigFish::KeepJumping() {
    // A random first wait keeps fish that start together from leaping in step.
    co_await Seconds(Random().Range(0, 5));
    while (true) {
        animator->SetTrigger("Jump");
        co_await Seconds(Random().Range(9, 15));
    }
}
