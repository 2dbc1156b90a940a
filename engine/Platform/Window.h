#pragma once

#include <stdexcept>
#include <string>

#include "engine/Platform/Screen.h"

namespace Engine {

/// The machine has no display, or no OpenGL ES 3.0. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The process's one OpenGL ES 3.0 context and, when a person plays, the window that it draws to. The context
/// outlives every runtime, so whatever a runtime owns may free its GL objects when it ends.
namespace Window {

/// Shows a resizable portrait window that fits the desktop and makes its context current. Throws `DisplayError`.
void Open(const std::string& title);

/// Whether there is a window on a display. Without one there is no usable default framebuffer.
bool IsOpen();

/// Makes sure that a context is current: the open window's, or else one off screen, made at the first call.
/// Call it before the first GL call, and only when something is drawn. Throws `DisplayError`.
void RequireContext();

bool HasContext();

/// The size of the default framebuffer. It differs from `Screen::Size()` after `Screen::SetResolution`.
PixelSize DrawableSize();

/// Of the display that the window is on, in frames a second; 60 when it is not known.
int RefreshRate();

/// Hands the window's events to `Input`, `Screen` and `Application`. Does nothing without a window.
void PollEvents();

/// False from when the window loses the focus until it has it again.
bool IsInForeground();

/// Sleeps until the window has an event to poll. False when none came within a quarter of a second.
bool WaitForEvent();

/// Shows what was drawn to the default framebuffer. Does nothing without a window.
void Present();

/// Ends the window and the context. No GL object may be used or freed afterwards.
void Close();

}  // namespace Window

}  // namespace Engine
