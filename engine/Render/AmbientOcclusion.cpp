/*
 * Makes a fresh `AmbientOcclusion` whose parameters hold the defaults from its declaration.
 */
#include "engine/Render/AmbientOcclusion.h"

namespace Engine {

ENGINE_COMPONENT(AmbientOcclusion)

std::unique_ptr<VolumeComponent> AmbientOcclusion::MakeDefault() const {
    return std::make_unique<AmbientOcclusion>();
}

}  // namespace Engine
