#pragma once

#include <optional>

#include "engine/Render/Camera.h"
#include "engine/Render/RenderTarget.h"

/// Moves camera pictures into textures. Each does nothing when something that it is given is missing.
namespace Quillbarn::Util::TextureExtension {

/// Whether pictures count their rows from the bottom, as they do in OpenGL ES, the engine's one back end.
inline constexpr bool IsCoordLB = true;

/// Draws the camera once into the target, enabled or not, and leaves the camera as it was, also on failure.
void Capture(const std::shared_ptr<Engine::RenderTarget>& target, Engine::Camera* camera,
             std::optional<Engine::LayerMask> cullingMask = {});

/// Copies into a readable texture. The rectangle counts from the top of a picture as high as `dst`, and is clipped.
void Picture(Engine::RenderTarget* src, Engine::Texture* dst, Engine::Rect srcRect, int dstX = 0, int dstY = 0);
/// From a corner to the far end of the source.
void Picture(Engine::RenderTarget* src, Engine::Texture* dst, int srcX = 0, int srcY = 0, int dstX = 0, int dstY = 0);

}  // namespace Quillbarn::Util::TextureExtension
