/*
 * Turns intentions into raw finger and key events and runs the frames in which the game answers
 * them. The stick and the taps use different fingers, so a tap can happen while the player keeps
 * walking. HoldStick records the wanted tilt; KeepStickHeld, run before each frame, puts the thumb
 * down, moves it and takes hold again after the game has dropped it. Touch points are checked by
 * hit tests, so a cover blocks them here too.
 */
#include "tools/drive/Hand.h"

#include <utility>

#include "engine/Platform/Input.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/Controls/Joystick.h"
#include "engine/UI/Pointer/HitTest.h"
#include "tools/drive/Driver.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr int StickFinger = 0;
constexpr int TapFinger = 1;
constexpr int DragFrames = 20;
constexpr int LongestIdle = 6;  // frames

UIRect& RectangleOf(Object& object) {
    UIRect* rectangle = object.GetComponent<UIRect>();
    if (!rectangle) throw Failure(object.Path() + " has no rectangle on the screen");
    return *rectangle;
}

/// A touch reaches the object when it lands on it or a part of it, or passes through it to the parent that takes
/// its touches, as a caption's does to its button.
bool Touches(Vec2 point, Object& object) {
    const Object* hit = HitTest(point);
    return hit && (hit->IsInside(object) || object.IsInside(*hit));
}

}  // namespace

Vec2 Hand::CenterOf(Object& object) {
    return RectangleOf(object).ScreenCenter();
}

std::optional<Vec2> Hand::TryReach(Object& object) {
    const std::array<Vec3, 4> corners = RectangleOf(object).WorldCorners();
    // The middle is tried first and then 24 points around it, so a partly covered object can still
    // be touched.
    for (const float up : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float across : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            Vec2 point(corners[0] + (corners[1] - corners[0]) * up + (corners[3] - corners[0]) * across);
            if (Touches(point, object)) return point;
        }
    }
    return std::nullopt;
}

Vec2 Hand::Reach(Object& object) {
    if (const std::optional<Vec2> point = TryReach(object)) return *point;
    const Object* cover = HitTest(CenterOf(object));
    throw Failure(object.Path() + (cover ? " is covered by " + cover->Path() : " takes no touches on the screen"));
}

void Hand::Tap(Vec2 point) {
    Input::Feed::FingerDown(TapFinger, point);
    // The finger stays down for 3 frames, so that the press and the release do not fall into the
    // same one.
    driver.Wait(3 * Driver::FrameTime);
    Input::Feed::FingerUp(TapFinger, point);
    driver.Wait(2 * Driver::FrameTime);
}

void Hand::Drag(Vec2 from, Vec2 to) {
    Input::Feed::FingerDown(TapFinger, from);
    driver.Step();
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // A drag over 200 pixels moves 10 in each frame, so the game sees a motion and not a jump.
        Input::Feed::FingerMove(TapFinger, Lerp(from, to, static_cast<float>(frame) / DragFrames));
        driver.Step();
    }
    Input::Feed::FingerUp(TapFinger, to);
    driver.Wait(2 * Driver::FrameTime);
}

void Hand::Press(Key key) {
    Input::Feed::KeyDown(key);
    driver.Step();
    Input::Feed::KeyUp(key);
    driver.Step();
}

bool Hand::CanSteer() {
    const Joystick* joystick = Scenes::FindFirst<Joystick>();
    return joystick && TryReach(joystick->Object());
}

void Hand::HoldStick(Vec2 value) {
    // (3, 4) has the length 5 and becomes (0.6, 0.8); shorter tilts stay as they are.
    if (glm::length(value) > 1) value = Normalized(value);
    const bool takesHold = tilt == Vec2() && value != Vec2();
    if (takesHold) joystick = Scenes::FindFirst<Joystick>();
    // Called for its exception alone: a covered joystick throws before the new tilt is stored.
    if (takesHold && joystick) Reach(joystick->Object());
    tilt = value;
    if (tilt == Vec2()) LiftThumb();
    HoldKeys(joystick ? Vec2() : tilt);
}

void Hand::KeepStickHeld() {
    if (tilt == Vec2()) return;
    // The tilt is kept, so the thumb comes down again once the joystick is enabled.
    if (!joystick || !joystick->IsActiveAndEnabled()) return LiftThumb();
    if (!thumbOrigin) {
        // Low on the screen, as a player holds it, so that pictures show the chef and not the stick.
        const Vec2 low = CenterOf(joystick->Object()) * Vec2(1, 0.3f);
        thumbOrigin = Touches(low, joystick->Object()) ? low : TryReach(joystick->Object());
        // This frame only puts the thumb down; the pull towards the tilt starts with the next.
        if (thumbOrigin) Input::Feed::FingerDown(StickFinger, thumb = *thumbOrigin);
        return;
    }
    // A joystick that shows no tilt for more than 6 frames has lost the touch. Lifting the thumb
    // clears its origin and the count, and the next frame takes hold afresh.
    idleFrames = joystick->Tilt() == Vec2() ? idleFrames + 1 : 0;
    if (idleFrames > LongestIdle) return LiftThumb();

    // A tilt of (0.5, 0) with a radius of 100 and a scale of 2 puts the thumb 100 pixels right of
    // its origin.
    const Vec2 wanted = *thumbOrigin + tilt * joystick->Radius() * joystick->Object().Scale().x;
    if (std::exchange(thumb, wanted) != wanted) Input::Feed::FingerMove(StickFinger, thumb);
}

void Hand::LetGo() {
    // With the tilt left in place, the next frame would take hold again.
    tilt = {};
    thumbOrigin.reset();
    Input::Feed::ReleaseAll();
}

void Hand::LiftThumb() {
    if (std::exchange(thumbOrigin, std::nullopt)) Input::Feed::FingerUp(StickFinger, thumb);
    idleFrames = 0;
}

void Hand::HoldKeys(Vec2 direction) {
    constexpr float Sector = 0.38f;  // the sine of half the angle between two of eight directions
    direction = Normalized(direction);
    const std::pair<Key, float> pulls[] = {
        {Key::Right, direction.x}, {Key::Left, -direction.x}, {Key::Up, direction.y}, {Key::Down, -direction.y}};
    // (0.8, 0.6) presses Right and Up, as both exceed 0.38; (0.98, 0.2) presses Right alone.
    for (const auto& [key, pull] : pulls) {
        if (pull > Sector) Input::Feed::KeyDown(key);
        if (pull <= Sector && !joystick) Input::Feed::KeyUp(key);
    }
}

}  // namespace Drive
