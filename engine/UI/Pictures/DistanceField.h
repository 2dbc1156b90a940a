#pragma once

#include <vector>

#include "engine/Render/Bitmap.h"

namespace Engine {

/// For each pixel, in the bitmap's order, how many pixels it lies outside the opaque shape; negative inside.
std::vector<float> SignedDistances(const Bitmap& shape);

/// The bitmap with a transparent margin on every side.
Bitmap Padded(const Bitmap& bitmap, int margin);

/// The picture, grown to make room, with a rim of `width` pixels around and behind it.
Bitmap Rimmed(const Bitmap& picture, float width, Pixel rim);

}  // namespace Engine
