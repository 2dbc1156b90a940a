/*
 * Holds just the engine's component macro for SimpleTransformInfo.
 */
#include "framework/Util/SimpleTF/SimpleTransformInfo.h"

namespace Quillbarn::Util::SimpleTF {

ENGINE_COMPONENT(SimpleTransformInfo)

}  // namespace Quillbarn::Util::SimpleTF
