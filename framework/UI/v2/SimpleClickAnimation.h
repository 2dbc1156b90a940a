#pragma once

#include "engine/Core/Curve.h"
#include "engine/Scene/Component.h"

namespace Quillbarn::UIv2 {

/// Bounces its object when a button that the scene wired to it is clicked.
class SimpleClickAnimation : public Engine::Component {
public:
    enum class EAnimationStyle { Bounce };

    /// From 1 up to about 1.2 and back.
    static const Engine::Curve& BasicCurve();

    /// Starts the bounce afresh.
    void OnClickButton();
    ENGINE_OPERATIONS(SimpleClickAnimation, Component, OnClickButton)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _coPlayAnimation.Stop(); }

    Engine::Routine Bounce();

    EAnimationStyle _style = EAnimationStyle::Bounce;
    float _duration = 0.25f;  // seconds
    Engine::Curve _curve = BasicCurve();
    ENGINE_FIELDS(SimpleClickAnimation, Component, _style, _duration, _curve)

    Engine::RoutineHandle _coPlayAnimation;
    Engine::Vec3 _orgScale{1.f};
};
ENGINE_ENUM(SimpleClickAnimation::EAnimationStyle, Bounce)

}  // namespace Quillbarn::UIv2
