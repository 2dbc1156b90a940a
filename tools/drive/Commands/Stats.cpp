/*
 * Draws the current view once and prints one JSON line that joins the scene, the player's
 * progress, the cost of that picture and the cost of the frames since the last report. Taking the
 * tally resets it, so two calls describe separate stretches of frames.
 */
#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/Core/JsonTree.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Render/Graphics.h"
#include "engine/Scene/Scenes.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Progress.h"

namespace Drive::Commands {

using namespace Engine;

namespace {

// 1.23456 becomes 123.456, is rounded to 123 and comes back as 1.23.
double Hundredths(double value) {
    return std::round(value * 100) / 100;
}

}  // namespace

void Stats(Driver& driver, const Arguments&) {
    // The picture comes first, so that the statistics read next are its own.
    Graphics::Screenshot();
    const Graphics::FrameStatistics drawn = Graphics::Statistics();
    const Progress progress = CurrentProgress();
    const Driver::Tally tally = driver.TakeTally();
    // Without a single frame the divisor is 1 and the average 0; 0.5 seconds over 200 frames give
    // 2500 microseconds.
    const Json line{{"scene", Scenes::ActiveName()},
                    {"time", Hundredths(Time::Now())},
                    {"objects", Scenes::ObjectCount()},
                    {"errors", Log::ErrorCount()},
                    {"money", progress.money},
                    {"gems", progress.gems},
                    {"bought", progress.bought},
                    {"steps", progress.steps},
                    {"draws", drawn.draws},
                    {"triangles", drawn.triangles},
                    {"frames", tally.frames},
                    {"step_us", Hundredths(tally.seconds * 1e6 / std::max<double>(tally.frames, 1))},
                    {"allocations", tally.allocations}};
    driver.Out() << WriteJson(line) << '\n';
}

}  // namespace Drive::Commands
