/*
 * Holds the size of the picture, that of the display beneath it and the wishes about frames in one
 * shared state, which the functions here reach through `Now`. The setters for frame rate, vertical
 * sync and sleep only record a value; whoever drives the display has to read it and act.
 */
#include "engine/Platform/Screen.h"

#include <algorithm>

#include "engine/Core/Global.h"

namespace Engine::Screen {

namespace {

struct State {
    PixelSize display{720, 1280};
    PixelSize size = display;
    Vec2 coveredLow{};   // display pixels at the left and the bottom
    Vec2 coveredHigh{};  // at the right and the top
    int targetFrameRate = 60;
    bool verticalSync = true;
    bool neverSleeps = false;
};

State& Now() {
    return Global<State>();
}

// Keeps both sides at 1 or more, so that `SafeArea` never divides by zero.
PixelSize AtLeastOnePixel(PixelSize size) {
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

}  // namespace

PixelSize Size() {
    return Now().size;
}

int Width() {
    return Size().width;
}

int Height() {
    return Size().height;
}

bool IsLandscape() {
    return Width() > Height();
}

Rect SafeArea() {
    const State& state = Now();
    const Vec2 size(state.size.width, state.size.height);
    // Covered edges are in display pixels, the result in picture pixels. On a display 1440 wide
    // with a picture 720 wide, 100 covered pixels count as 50.
    const Vec2 scale = size / Vec2(state.display.width, state.display.height);
    const Vec2 low = state.coveredLow * scale;
    // Edges that overlap give an empty area, not a negative one.
    const Vec2 extent = glm::max(size - state.coveredHigh * scale - low, Vec2{});
    return {low.x, low.y, extent.x, extent.y};
}

void SetResolution(int width, int height) {
    Now().size = AtLeastOnePixel({width, height});
}

void SetDisplaySize(PixelSize size) {
    size = AtLeastOnePixel(size);
    // A report of the same size must change nothing, or it would undo `SetResolution`.
    if (size != Now().display) Now().display = Now().size = size;
}

void SetCoveredEdges(float left, float bottom, float right, float top) {
    Now().coveredLow = {left, bottom};
    Now().coveredHigh = {right, top};
}

int TargetFrameRate() {
    return Now().targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    Now().targetFrameRate = rate;
}

bool VerticalSync() {
    return Now().verticalSync;
}

void SetVerticalSync(bool on) {
    Now().verticalSync = on;
}

bool NeverSleeps() {
    return Now().neverSleeps;
}

void SetNeverSleeps(bool on) {
    Now().neverSleeps = on;
}

}  // namespace Engine::Screen
