/*
 * Finds the animator among its children when created, switches the looping flag on in the first
 * frame, and fires the gathering trigger when asked.
 */
#include "game/Component/AnimationPlayer.h"

#include "engine/Animation/Animator.h"

using namespace Engine;

ENGINE_COMPONENT(AnimationPlayer)

void AnimationPlayer::OnCreate() {
    animator = Object().GetComponentInChildren<Animator>();
}

void AnimationPlayer::OnFirstFrame() {
    if (!animStringKey.empty()) animator->SetBool(Animator::StringToHash(animStringKey), true);
}

void AnimationPlayer::OnGather() {
    if (IsActiveAndEnabled()) animator->SetTrigger("OnGather");
}
