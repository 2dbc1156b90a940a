/*
 * Puts 3D sound settings on a source and compares two sets of them.
 */
#include "framework/Core/Audio/PlayOption3D.h"

#include <algorithm>

#include "engine/Scene/Object.h"

namespace Quillbarn::Core::Audio {

void PlayOption3D::ApplyTo(Engine::AudioSource& source) const {
    source.Object().SetPosition(WorldPosition);
    source.SetSpatialBlend(SpatialBlend);
    // The limits apply to the source alone: a Spread of 400 is set as 360, while the option keeps
    // 400.
    source.SetDopplerLevel(std::clamp(DopplerLevel, 0.f, 5.f));
    source.SetSpread(static_cast<float>(std::clamp(Spread, 0, 360)));
    source.SetRolloffMode(RolloffMode);
    source.SetMinDistance(MinDistance);
    source.SetMaxDistance(MaxDistance);
}

bool PlayOption3D::operator==(const PlayOption3D& other) const {
    // 1e-10 is the square of 1e-5, which saves a root; the other fields must match exactly,
    // unclamped.
    return Engine::LengthSquared(WorldPosition - other.WorldPosition) < 1e-10f && SpatialBlend == other.SpatialBlend &&
           DopplerLevel == other.DopplerLevel && Spread == other.Spread && RolloffMode == other.RolloffMode &&
           MinDistance == other.MinDistance && MaxDistance == other.MaxDistance;
}

}  // namespace Quillbarn::Core::Audio
