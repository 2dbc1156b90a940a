#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"

namespace Engine {
class AudioClip;
}

/// Hands a map's own tune to the sound manager, which outlives the map.
class MapMusic : public Engine::Component {
private:
    void OnCreate() override;

    Engine::Asset<Engine::AudioClip> clip;
    ENGINE_FIELDS(MapMusic, Component, clip)
};
