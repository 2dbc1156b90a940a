#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

class VolumeParameterBase;

/// The settings of one effect. On the object of a `Volume` it is part of that volume's profile; the `VolumeStack`
/// holds one more of each kind, on no object, with the blended values.
class VolumeComponent : public Component {
public:
    /// An inactive one overrides nothing.
    bool active = true;

    /// Whether the effect would show with these values.
    virtual bool IsActive() const = 0;
    /// Whether the effect can run on a graphics card that draws the picture tile by tile.
    virtual bool IsTileCompatible() const { return false; }
    /// A new one of the same kind.
    virtual std::unique_ptr<VolumeComponent> MakeDefault() const = 0;

    void ResetParameters();
    /// Moves towards the values that `other`, of the same kind, overrides.
    void BlendTowards(const VolumeComponent& other, float weight);

private:
    friend class VolumeParameterBase;

    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(VolumeComponent, Component, active)

    std::vector<VolumeParameterBase*> parameters;
};

class VolumeParameterBase {
public:
    enum Override : bool { Inherits, Overrides };

    /// Whether this value takes part in the blend. Setting the value, in code or in content, turns it on.
    bool overrideState;

    virtual void Reset() = 0;
    virtual void BlendTowards(const VolumeParameterBase& other, float weight) = 0;

protected:
    VolumeParameterBase(VolumeComponent& owner, Override state) : overrideState(state) {
        owner.parameters.push_back(this);
    }
    ~VolumeParameterBase() = default;
};

/// A member of a volume component. Numbers and colours blend; anything else switches at any weight above 0.
template <class T>
class VolumeParameter final : public VolumeParameterBase {
public:
    VolumeParameter(VolumeComponent& owner, T initial, Override state = Inherits,
                    float min = std::numeric_limits<float>::lowest(), float max = std::numeric_limits<float>::max())
        : VolumeParameterBase(owner, state), value(initial), initial(initial), min(min), max(max) {}

    T Value() const { return value; }
    /// A number is held to its range.
    void SetValue(T wanted) {
        if constexpr (std::is_same_v<T, float>) wanted = std::clamp(wanted, min, max);
        value = wanted;
        overrideState = true;
    }

    void Reset() override { value = initial; }

    void BlendTowards(const VolumeParameterBase& other, float weight) override {
        const T goal = static_cast<const VolumeParameter&>(other).value;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Color>) {
            value = weight < 1.f ? Lerp(value, goal, weight) : goal;
        } else {
            value = goal;
        }
    }

private:
    T value;
    T initial;
    float min;
    float max;
};

template <class T>
struct Codec<VolumeParameter<T>> {
    static void Read(const FieldReader& in, VolumeParameter<T>& parameter) { parameter.SetValue(in.As<T>()); }
};

}  // namespace Engine
