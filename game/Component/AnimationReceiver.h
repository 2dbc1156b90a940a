/*
 * Turns calls from animation clips into events that game code can listen to, so that a clip need
 * not know who reacts.
 */
#pragma once

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Component/ImpulseSoundType.h"

/// Sits beside an animator and passes the events of its clips on.
class AnimationReceiver : public Engine::Component {
public:
    void AttackBegin() { OnAttackBegin.Raise(); }
    void Attack() { OnAttack.Raise(); }
    void AttackEnd() { OnAttackEnd.Raise(); }
    // The number is the position in ImpulseSoundType, counted from 0, so 4 raises HIT.
    void Impulse(int type) { OnImpulse.Raise(static_cast<ImpulseSoundType>(type)); }

    Engine::Event<> OnAttackBegin;
    Engine::Event<> OnAttack;
    Engine::Event<> OnAttackEnd;
    Engine::Event<ImpulseSoundType> OnImpulse;

private:
    ENGINE_OPERATIONS(AnimationReceiver, Component, AttackBegin, Attack, AttackEnd, Impulse)
};
