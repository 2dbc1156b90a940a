#include "engine/UI/CanvasGroup.h"

namespace Engine {

ENGINE_COMPONENT(CanvasGroup)

}  // namespace Engine
