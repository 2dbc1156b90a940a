#pragma once

#include "engine/UI/Controls/Control.h"

namespace Engine {

/// A value between two ends, shown from left to right. Without a handle it is a gauge, which touches pass through.
class Slider : public Control, public DragHandler {
public:
    Event<float> OnValueChanged;

    float Value() const { return value; }
    /// Held to the range.
    void SetValue(float wanted);
    /// From 0 to 1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    bool TakesTouches() const override { return static_cast<bool>(handle); }
    bool WantsDrag(const PointerEvent& /*event*/) const override { return TakesTouches(); }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float value = 0.f;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Ref<UIRect> fill;    ///< Its image's fill amount follows the value if it has a fill; else its right anchor does.
    Ref<UIRect> handle;  ///< Travels across its parent.
    ENGINE_FIELDS(Slider, Control, value, minValue, maxValue, wholeNumbers, fill, handle)
};

}  // namespace Engine
