#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Rect.h"

namespace Engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The picture that the game draws and is touched on, in pixels from the bottom left. It needs no window and is
/// 720 by 1280 until something says otherwise.
namespace Screen {

PixelSize Size();
int Width();
int Height();
bool IsLandscape();

/// The part of the screen that no notch or system bar covers.
Rect SafeArea();

/// Draws at this size from now on, stretched over the display, until the display itself changes size.
void SetResolution(int width, int height);

/// Tells the screen the size of the display or window beneath it.
void SetDisplaySize(PixelSize size);

/// Tells the screen how many pixels a notch or a system bar covers at each edge.
void SetCoveredEdges(float left, float bottom, float right, float top);

/// Frames a second; 60 unless set. Zero or less means the display's own rate.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Whether a frame waits for the display's refresh before it is shown; on unless set.
bool VerticalSync();
void SetVerticalSync(bool on);

/// Whether the display is kept from dimming while nobody touches it; off unless set.
bool NeverSleeps();
void SetNeverSleeps(bool on);

}  // namespace Screen

}  // namespace Engine
