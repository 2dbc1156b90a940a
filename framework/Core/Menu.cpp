/*
 * Applies ENGINE_COMPONENT to Menu, the one definition the class gets here.
 */
#include "framework/Core/Menu.h"

namespace Quillbarn::Core {

ENGINE_COMPONENT(Menu)

}  // namespace Quillbarn::Core
