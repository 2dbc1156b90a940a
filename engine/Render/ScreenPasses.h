#pragma once

#include <span>

#include "engine/Core/Math.h"

namespace Engine {

class AmbientOcclusion;
class SceneBuffers;
struct Bounds;
struct View;

/// The engine's own passes over a whole picture. Each leaves the picture alone when its shader is missing.
namespace ScreenPasses {

void DrawAmbientOcclusion(SceneBuffers& buffers, const View& view, const AmbientOcclusion& settings);
/// Rims the models whose highlight is n in `colors[n - 1]`, `width` pixels wide. They all lie in `bounds`.
void DrawHighlights(SceneBuffers& buffers, const View& view, std::span<const Vec4> colors, float width,
                    const Bounds& bounds);
/// Lines the parts of a picture that shows a single mesh, `width` pixels wide.
void DrawInk(SceneBuffers& buffers, const View& view, Vec4 color, float width);
void SmoothEdges(SceneBuffers& buffers);

}  // namespace ScreenPasses
}  // namespace Engine
