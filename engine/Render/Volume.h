#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// Lays the settings of its profile, the volume components on its object, over those of volumes with a lower
/// priority: everywhere, or for cameras in a box around it.
class Volume : public Component {
public:
    bool isGlobal = true;
    float priority = 0.f;
    float weight = 1.f;
    Vec3 size{1.f};             ///< Of the box, in its object's space.
    float blendDistance = 0.f;  ///< Metres outside the box over which it fades out.

    /// The profile's settings of that kind, or null.
    template <class T>
    T* TryGet() const {
        return Object().GetComponent<T>();
    }

    /// From 0 to 1, for a camera at that point.
    float WeightAt(Vec3 point) const;

private:
    ENGINE_FIELDS(Volume, Component, isGlobal, priority, weight, size, blendDistance)
};

}  // namespace Engine
