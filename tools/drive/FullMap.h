#pragma once

#include <array>
#include <string>

#include "engine/Core/Math.h"
#include "engine/Platform/Screen.h"

/// A map at its busiest, for the benchmarks and for the tests of the budgets. Unlike the driver's commands, these
/// reach into the game.
namespace Drive {

class Driver;

inline constexpr std::array StreetMaps{"Map_01", "Map_02", "Map_03"};

/// Starts the game on the map, or goes there, and gives it every step of every chain, every stat at its highest level
/// and a full store. All of that is saved.
void StartFullMap(Driver& driver, const std::string& map);

/// Loads the full map anew and lets its queues, tables and piles fill up. Nobody falls asleep on it, and no cart stops
/// because its pile of money is full. The first interstitial comes within the next minute.
void StartBusyMap(Driver& driver, const std::string& map);

/// The most that any view of a map costs to draw.
struct DearestView {
    int draws = 0;
    int triangles = 0;
    Engine::Vec3 place{0};  ///< Where the player stood for those triangles.
    int views = 0;          ///< How many were drawn.
};

/// Puts the player all over the walkable ground, `spacing` metres apart, and draws each view in the proportions of
/// `screen`. No time passes.
DearestView SurveyViews(Engine::PixelSize screen, float spacing);

}  // namespace Drive
