#include "engine/UI/StencilMask.h"

namespace Engine {

ENGINE_COMPONENT(StencilMask)

}  // namespace Engine
