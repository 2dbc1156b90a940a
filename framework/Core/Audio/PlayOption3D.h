#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Math.h"

namespace Quillbarn::Core::Audio {

/// Where an effect sounds, and how it fades with distance. The all-zero option stands for the default one.
struct PlayOption3D {
    Engine::Vec3 WorldPosition;
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    int Spread = 0;  ///< Degrees.
    Engine::AudioRolloffMode RolloffMode = Engine::AudioRolloffMode::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;

    static PlayOption3D Empty() { return {}; }
    static PlayOption3D GenerateDefaultOption() { return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500}; }

    void ApplyTo(Engine::AudioSource& source) const;

    /// Positions count as equal within a hundredth of a millimetre.
    bool operator==(const PlayOption3D& other) const;
};

}  // namespace Quillbarn::Core::Audio
