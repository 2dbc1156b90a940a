#pragma once

#include "engine/Core/Curve.h"
#include "engine/Scene/Component.h"

namespace Quillbarn::UI {

/// Pulses its object, with a pause of random length after each pulse.
class UISimpleScalerWithInterval : public Engine::Component {
private:
    enum class EState { Scaling, Interval };

    void OnFirstFrame() override;
    void OnFrame() override;
    void Pulse();
    void Pause();
    void DrawInterval();

    Engine::Curve _scaleCurve;   ///< The factor of its first scale, over one pulse.
    float _scalingDuration = 1;  // seconds
    float _intervalMin = 0;      ///< There are no pauses unless both are above 0.
    float _intervalMax = 0;
    ENGINE_FIELDS(UISimpleScalerWithInterval, Component, _scaleCurve, _scalingDuration, _intervalMin, _intervalMax)

    float _scaleTimer = 0;
    float _interval = 0;
    float _intervalTimer = 0;
    Engine::Vec3 _orgScale{1};
    EState _state = EState::Scaling;
};

}  // namespace Quillbarn::UI
