#include "engine/Scene/Component.h"

namespace Quillbarn::Util {

using namespace Engine;

/// Marks a scene that is there to try the covers in.
class SimpleLoadingTestMain : public Component {};
ENGINE_COMPONENT(SimpleLoadingTestMain)

}  // namespace Quillbarn::Util
