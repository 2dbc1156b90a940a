/*
 * Turns game events into vibrations and sounds. OnImpulseByAnimation() chooses the vibration for
 * an animation's event and then passes it on for its sound. Soft vibrations and sounds each have a
 * clock of their own, so one does not hold back the other.
 */
#include "engine/Core/Time.h"
#include "game/Component/EquipmentHandler.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

namespace {

// At 60 frames per second this lets through at most every second frame, and the sound gap every
// sixth.
constexpr double LeastVibrationGap = 0.03;
constexpr double LeastSoundGap = 0.09;

/// Whether `gap` seconds have passed since `lastTime`, which then becomes now.
bool TakeTurn(double& lastTime, double gap) {
    // A refused call leaves lastTime alone, so a steady stream of calls still gets a turn after
    // each gap.
    if (Time::Now() - lastTime < gap) return false;
    lastTime = Time::Now();
    return true;
}

}  // namespace

void PlayerController::OnImpulse() {
    if (TakeTurn(lastImpulseTime, LeastVibrationGap)) GameManager::VibrateSoft();
}

void PlayerController::OnImpulseShake() {
    GameManager::VibrateShake();
}

void PlayerController::OnImpulseByAnimation(ImpulseSoundType type) {
    if (type == ImpulseSoundType::SHAKE_BOTTLE) {
        OnImpulseShake();
    } else if (type != ImpulseSoundType::SHAKE_THROW) {
        OnImpulse();
    }
    OnImpulseSound(type);
}

void PlayerController::OnImpulseSound(ImpulseSoundType type) {
    using enum ImpulseSoundType;
    // All kinds share this clock, and the turn is used up even when a hidden shaker then makes no
    // sound.
    if (!TakeTurn(lastImpulseSoundTime, LeastSoundGap)) return;
    switch (type) {
        case ADD: return audioSource->PlayOneShot(addSound);
        case SUBTRACT: return audioSource->PlayOneShot(subtractSound);
        case MOTION: return audioSource->PlayOneShot(motionSound);
        case PAPER: return audioSource->PlayOneShot(paperSound);
        case HIT: return audioSource->PlayOneShot(hitSound);
        case COOK: return audioSource->PlayOneShot(cookingSound, 0.5f);
        case SHAKE_THROW: return audioSource->PlayOneShot(shakeThrowSound, 0.3f);
        case SHAKE_BOTTLE:
            if (equipmentHandler->IsShakerShowing()) audioSource->PlayOneShot(shakeSound);
    }
}
