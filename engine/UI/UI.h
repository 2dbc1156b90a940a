#pragma once

/// The UI's two places in a frame. Drawing hangs on the renderer's hooks.
namespace Engine::UI {

/// Turns this frame's fingers into pointer events.
void HandleInput();
/// Fits the canvases to the screen and lays out what has changed.
void UpdateLayout();

}  // namespace Engine::UI
