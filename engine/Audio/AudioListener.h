#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// The ears: sources with a spatial blend fade with their distance from it and pan along its x axis.
class AudioListener : public Component {
public:
    /// The listener enabled last. With none this is null, and every source sounds as if it were at hand.
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_FIELDS(AudioListener, Component)
};

}  // namespace Engine
