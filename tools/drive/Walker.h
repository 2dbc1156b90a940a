#pragma once

#include "tools/drive/Driver.h"

namespace Drive {

/// The object that the joystick moves. Throws when the scene has none.
Engine::Object& Player();

/// Steers the player along a path to the target, or to the nearest place beside it where one can stand, and lets
/// go of the stick. Throws when there is no way, or when the player gets stuck on it.
void WalkTo(Driver& driver, Engine::Object& target);

}  // namespace Drive
