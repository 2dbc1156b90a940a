#pragma once

#include "engine/Core/Curve.h"
#include "engine/Scene/Component.h"

namespace Quillbarn::UI {

/// Pulses its object without end, between two factors of the scale that it starts with.
class UISimpleScaler : public Engine::Component {
public:
    float MinScale() const { return _minScale; }
    void SetMinScale(float value) { _minScale = value; }
    float MaxScale() const { return _maxScale; }
    void SetMaxScale(float value) { _maxScale = value; }

private:
    void OnFirstFrame() override { _orgScale = Object().LocalScale(); }
    void OnFrame() override;

    Engine::Curve _scaleCurve;  ///< Over one pulse; 0 is the least factor and 1 the greatest.
    float _minScale = 1;
    float _maxScale = 1;
    float _scalingDuration = 1;  // seconds
    ENGINE_FIELDS(UISimpleScaler, Component, _scaleCurve, _minScale, _maxScale, _scalingDuration)

    float _timer = 0;
    Engine::Vec3 _orgScale{1};
};

}  // namespace Quillbarn::UI
