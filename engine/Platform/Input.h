#pragma once

#include <span>
#include <string_view>

#include "engine/Core/Math.h"
#include "engine/Platform/Key.h"

namespace Engine {

class Tracked;

/// `Canceled` ends a touch that the player did not lift, as when the app is paused. It is no click.
enum class FingerPhase { Began, Moved, Stationary, Ended, Canceled };

/// One touch, or the mouse while its button is held. It is listed from the frame in which it began to the frame in
/// which it ended, and those are never the same frame.
struct Finger {
    int id = 0;
    FingerPhase phase = FingerPhase::Began;
    Vec2 position{};  // screen pixels from the bottom left
    Vec2 delta{};     // since the last frame

    bool IsDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Canceled; }
};

/// What the player does in this frame. The answers hold still from one `BeginFrame` to the next.
namespace Input {

/// Oldest first.
std::span<const Finger> Fingers();

/// The oldest finger, seen as a mouse with one button. The position stays where a finger last was.
Vec2 PointerPosition();
bool PointerHeld();
bool PointerWentDown();

/// Notches of the mouse wheel in this frame, positive away from the player, and where the mouse was.
float WheelDelta();
Vec2 WheelPosition();

bool KeyHeld(Key key);
/// While the keys are captured, only for their captor.
bool KeyWentDown(Key key, const Tracked* asker = nullptr);
/// For what covers the whole game: until `captor` is gone, nothing beneath it sees a key go down.
void CaptureKeys(Tracked& captor);

/// Like `KeyWentDown`, and again each time a held key repeats: for editing text.
bool KeyTyped(Key key);

/// The UTF-8 text typed in this frame. There is none unless typing is on.
std::string_view TypedText();

/// An input field turns typing on while it has the focus. Keys then tilt no axis.
void SetTyping(bool on);
bool IsTyping();

/// From -1 to 1, and exactly 0 at rest. "Horizontal" and "Vertical" follow the arrow keys and WASD while the
/// on-screen control leaves them both at rest.
float Axis(std::string_view name);

/// For on-screen controls: holds an axis at a value until it is set again.
void SetAxis(std::string_view name, float value);

/// Named buttons, such as "DebugMoney". Only on-screen controls press them, through `SetButton`.
bool ButtonWentDown(std::string_view name);
void SetButton(std::string_view name, bool held);

/// What the window, a script or a test reports. It takes effect in order, from the next frame on.
namespace Feed {

void FingerDown(int id, Vec2 position);
void FingerMove(int id, Vec2 position);
void FingerUp(int id, Vec2 position);
void Wheel(float notches, Vec2 position);

/// Reporting a held key again is a repeat.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string_view text);

/// Cancels every finger and lets go of every key.
void ReleaseAll();

}  // namespace Feed

/// Takes in what was fed. The runtime calls it first in every frame.
void BeginFrame();

}  // namespace Input

}  // namespace Engine
