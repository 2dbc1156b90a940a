#pragma once

#include <memory>
#include <vector>

#include "engine/Render/VolumeComponent.h"

namespace Engine {

/// The settings in force for the camera being drawn, blended from all volumes.
class VolumeStack {
public:
    static VolumeStack& Current();

    /// Blends the volumes for a camera at that point.
    void Update(Vec3 point);

    /// Null when no enabled volume holds that kind. It stays the same object for as long as one does.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

private:
    VolumeComponent& BlendOf(const VolumeComponent& source);

    std::vector<std::unique_ptr<VolumeComponent>> components;
};

}  // namespace Engine
