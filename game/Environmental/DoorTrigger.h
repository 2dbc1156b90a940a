#pragma once

#include "engine/Scene/Component.h"

/// Marks a character for whom doors open. It goes beside a moving collider.
class DoorTrigger : public Engine::Component {};
