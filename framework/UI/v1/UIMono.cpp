/*
 * Holds the component definition of UIMono, whose members are defined in its header.
 */
#include "framework/UI/v1/UIMono.h"

namespace Quillbarn::UI {

ENGINE_COMPONENT(UIMono)

}  // namespace Quillbarn::UI
