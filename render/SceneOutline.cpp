#include "render/SceneOutline.h"

namespace Norvel {

ENGINE_COMPONENT(SceneOutline)

std::unique_ptr<Engine::VolumeComponent> SceneOutline::MakeDefault() const {
    return std::make_unique<SceneOutline>();
}

}  // namespace Norvel
