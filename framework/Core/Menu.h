#pragma once

#include "engine/Scene/Component.h"

namespace Quillbarn::Core {

/// Marks an object as a menu. It has no behaviour.
class Menu : public Engine::Component {};

}  // namespace Quillbarn::Core
