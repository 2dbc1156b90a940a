/*
 * Up and Down each start a routine that switches their own splash on, waits one second and
 * switches it off again.
 */
#include "game/Environmental/AnimationReceiverFish.h"

#include "engine/Core/Waits.h"

using namespace Engine;

ENGINE_COMPONENT(AnimationReceiverFish)

void AnimationReceiverFish::Up() {
    StartRoutine(Splash(upEffect));
}

void AnimationReceiverFish::Down() {
    StartRoutine(Splash(downEffect));
}

Routine AnimationReceiverFish::Splash(Ref<Engine::Object> effect) {
    effect->SetActive(true);
    co_await Seconds(1);
    effect->SetActive(false);
}
