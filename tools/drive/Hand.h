#pragma once

#include <optional>

#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/Key.h"

namespace Engine {
class Joystick;
class Object;
}  // namespace Engine

namespace Drive {

class Driver;

/// The player's two thumbs: one for the joystick, one for everything else. Points are screen pixels from the bottom
/// left. A tap, a drag and a key press run the frames that they take.
class Hand {
public:
    explicit Hand(Driver& driver) : driver(driver) {}

    /// Where the object's rectangle has its middle.
    static Engine::Vec2 CenterOf(Engine::Object& object);
    /// A point where a finger touches the object and not what covers it. Throws when there is none.
    static Engine::Vec2 Reach(Engine::Object& object);
    static std::optional<Engine::Vec2> TryReach(Engine::Object& object);

    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void Press(Engine::Key key);

    /// Whether a finger could get at the joystick now.
    static bool CanSteer();
    /// Holds the joystick at a tilt of at most 1 until told otherwise, and takes hold again whenever the game makes
    /// it let go. Zero lifts the thumb. In a scene without a joystick it holds the nearest arrow keys.
    void HoldStick(Engine::Vec2 tilt);
    /// The driver calls this before each frame.
    void KeepStickHeld();

    /// Cancels every touch and key, as the system does when the app leaves the foreground.
    void LetGo();

private:
    void LiftThumb();
    void HoldKeys(Engine::Vec2 direction);

    Driver& driver;
    Engine::Vec2 tilt;
    Engine::Ref<Engine::Joystick> joystick;
    std::optional<Engine::Vec2> thumbOrigin;  ///< Where the thumb came down, while it is on the screen.
    Engine::Vec2 thumb;
    int idleFrames = 0;  ///< For which the joystick has not answered the thumb.
};

}  // namespace Drive
