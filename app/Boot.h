#pragma once

#include <string>

#include "engine/Runtime.h"

/// How the game is brought up on a new runtime. The program, the driver and the tests share it.
namespace Boot {

/// The two games in the program, each with a scene list of its own.
enum class Game { Street, Floor };

/// The version and the kind of this build.
Engine::Runtime::Options BuildOptions();

/// Starts as a player does: the first scene is up with the next frame.
void Start(Game game);

/// Starts straight into a scene, listed or not, without the loading screen. For the street the services are
/// brought up first, so the scene is up some frames later. A scene of the floor's list implies the floor.
void StartAt(Game game, std::string scene);

}  // namespace Boot
