#pragma once

#include "engine/Render/Bitmap.h"

/// Draws frames. Nothing in the simulation depends on whether these are ever called.
namespace Engine::Graphics {

/// The cost of one frame.
struct FrameStatistics {
    int draws = 0;      ///< All passes and the UI; pictures made once and kept, like portraits, aside.
    int triangles = 0;  ///< Of the cameras' own passes, without shadows and the overlay.
};

/// Draws every enabled camera and then the overlay into the window's back buffer.
void DrawFrame();
/// Draws the same frame aside and gives its pixels.
Bitmap Screenshot();
/// Of the frame drawn last.
FrameStatistics Statistics();

/// The scene is drawn at this many times the screen's resolution, from 0.25 to 2, and scaled to fit; the
/// overlay always has the screen's own. 0, the default, picks what the device can afford.
float RenderScale();
void SetRenderScale(float scale);

}  // namespace Engine::Graphics
