#pragma once

#include "engine/Scene/Component.h"

namespace Quillbarn::Util {

/// The common base of the studio's own components.
class BehaviourBase : public Engine::Component {};

}  // namespace Quillbarn::Util
