/*
 * Turns reports of fingers, wheel, keys and text into answers that stay the same for a whole
 * frame. The `Feed` functions merely queue; `BeginFrame` clears what lasted one frame and then
 * applies the queue in order, stopping at the first report that has to wait, so that it and all
 * behind it stay for the next frame. The query functions read the one shared state that results.
 * Axes and buttons set by on-screen controls bypass the queue and take effect at once.
 */
#include "engine/Platform/Input.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/Global.h"
#include "engine/Core/Ref.h"

namespace Engine::Input {

namespace {

struct Report {
    enum class Kind { FingerDown, FingerMove, FingerUp, Wheel, KeyDown, KeyUp, Text, ReleaseAll };

    Kind kind;
    int finger = 0;
    Vec2 position{};
    float notches = 0.f;
    Key key{};
    std::string text{};
};

struct Button {
    bool held = false;
    // Frames count up from 0, so -1 matches none before the first press.
    long pressedInFrame = -1;
};

struct State {
    std::vector<Report> reports;
    long frame = 0;

    std::vector<Finger> fingers;
    Vec2 pointerPosition{};
    float wheelDelta = 0.f;
    Vec2 wheelPosition{};

    // `held` lasts until a release; the other two are cleared each frame. `wentDown` marks the
    // change from up to down, `typed` also marks repeats.
    std::bitset<KeyCount> held, wentDown, typed;
    Ref<Tracked> keyCaptor;
    std::string typedText;
    bool typing = false;

    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, Button, std::less<>> buttons;
};

State& Now() {
    return Global<State>();
}

size_t Index(Key key) {
    return static_cast<size_t>(key);
}

/// Looks before it inserts, so that setting a known name allocates nothing.
template <class T>
T& Entry(std::map<std::string, T, std::less<>>& table, std::string_view name) {
    const auto found = table.find(name);
    return found != table.end() ? found->second : table[std::string(name)];
}

float ControlAxis(std::string_view name) {
    const auto found = Now().axes.find(name);
    // An axis that was never set reads as 0 and is not added to the table.
    return found != Now().axes.end() ? found->second : 0.f;
}

Vec2 KeyTilt() {
    if (Now().typing) return {};
    const auto either = [](Key arrow, Key letter) { return KeyHeld(arrow) || KeyHeld(letter) ? 1.f : 0.f; };
    // Opposite keys cancel out: Left and D together give 0.
    const Vec2 tilt{either(Key::Right, Key::D) - either(Key::Left, Key::A),
                    either(Key::Up, Key::W) - either(Key::Down, Key::S)};
    // Normalizing keeps diagonals from being faster: Right and Up give (0.71, 0.71), not (1, 1). A
    // zero vector has no direction and would divide by zero.
    return tilt == Vec2{} ? tilt : glm::normalize(tilt);
}

/// False when the report has to wait for the next frame: a finger begins, and ends, in a frame of its own, so
/// that the quickest tap is still seen as a press and a release.
bool ApplyFinger(State& state, const Report& report) {
    const auto finger = std::ranges::find(state.fingers, report.finger, &Finger::id);
    // A move or a release of a finger that is not listed is used up without effect, so that it
    // does not block the queue.
    if (finger == state.fingers.end()) {
        if (report.kind == Report::Kind::FingerDown) {
            state.fingers.push_back({.id = report.finger, .position = report.position});
        }
        return true;
    }
    // The second half covers an id that is used again: a new touch waits until the ended one has
    // left the list.
    if (finger->phase == FingerPhase::Began || !finger->IsDown()) return false;

    // Several moves in a frame add up: from x = 10 over 12 to 15 the delta is 5. A release counts
    // its last stretch too, since it passes through here before the phase changes.
    finger->delta += report.position - finger->position;
    finger->position = report.position;
    if (report.kind == Report::Kind::FingerUp) {
        finger->phase = FingerPhase::Ended;
    } else if (finger->delta != Vec2{}) {
        finger->phase = FingerPhase::Moved;
    }
    return true;
}

bool ApplyReleaseAll(State& state) {
    // A finger that has just begun must show `Began` for its frame before it can be canceled, so
    // the whole release waits, keys included.
    if (std::ranges::count(state.fingers, FingerPhase::Began, &Finger::phase) > 0) return false;
    for (Finger& finger : state.fingers) {
        // Fingers that ended in this frame keep `Ended`, so a finished click is not taken back.
        if (finger.IsDown()) finger.phase = FingerPhase::Canceled;
    }
    state.held.reset();
    return true;
}

void ApplyKeyDown(State& state, Key key) {
    // Has to look before `held` is set: a repeat finds the key held and marks `typed` alone. Down
    // and up within one frame leave `wentDown` set and `held` clear, so a quick press is still
    // noticed.
    if (!state.held[Index(key)]) state.wentDown.set(Index(key));
    state.held.set(Index(key));
    state.typed.set(Index(key));
}

bool Apply(State& state, const Report& report) {
    switch (report.kind) {
        case Report::Kind::FingerDown:
        case Report::Kind::FingerMove:
        case Report::Kind::FingerUp: return ApplyFinger(state, report);
        case Report::Kind::ReleaseAll: return ApplyReleaseAll(state);
        case Report::Kind::KeyDown: ApplyKeyDown(state, report.key); break;
        case Report::Kind::KeyUp: state.held.reset(Index(report.key)); break;
        case Report::Kind::Text:
            // Decided when the report is applied, not when it was fed: text that arrives while
            // typing is off is dropped.
            if (state.typing) state.typedText += report.text;
            break;
        case Report::Kind::Wheel:
            state.wheelDelta += report.notches;
            state.wheelPosition = report.position;
            break;
    }
    return true;
}

void ForgetLastFrame(State& state) {
    // Fingers that ended were visible for one frame and leave now. The rest start as `Stationary`,
    // which also lets `ApplyFinger` accept reports for those that had just begun.
    std::erase_if(state.fingers, [](const Finger& finger) { return !finger.IsDown(); });
    for (Finger& finger : state.fingers) {
        finger.phase = FingerPhase::Stationary;
        finger.delta = {};
    }
    state.wheelDelta = 0.f;
    state.wentDown.reset();
    state.typed.reset();
    state.typedText.clear();
}

void Queue(Report report) {
    Now().reports.push_back(std::move(report));
}

}  // namespace

std::span<const Finger> Fingers() {
    // The span looks into the live list, so it must not be kept past the next `BeginFrame`.
    return Now().fingers;
}

Vec2 PointerPosition() {
    return Now().pointerPosition;
}

bool PointerHeld() {
    return !Fingers().empty() && Fingers().front().IsDown();
}

bool PointerWentDown() {
    // When the oldest finger lifts and a second one takes its place, that one is past `Began`, so
    // no new press is seen.
    return !Fingers().empty() && Fingers().front().phase == FingerPhase::Began;
}

float WheelDelta() {
    return Now().wheelDelta;
}

Vec2 WheelPosition() {
    return Now().wheelPosition;
}

bool KeyHeld(Key key) {
    return Now().held[Index(key)];
}

bool KeyWentDown(Key key, const Tracked* asker) {
    const State& state = Now();
    // Without a captor everyone gets the answer. With one, an asker that passes nothing is refused
    // like any stranger. `KeyHeld` and `KeyTyped` ignore the captor.
    return state.wentDown[Index(key)] && (!state.keyCaptor || state.keyCaptor.Get() == asker);
}

void CaptureKeys(Tracked& captor) {
    // There is one captor at a time; a later call replaces the earlier.
    Now().keyCaptor = captor;
}

bool KeyTyped(Key key) {
    return Now().typed[Index(key)];
}

std::string_view TypedText() {
    return Now().typedText;
}

void SetTyping(bool on) {
    Now().typing = on;
}

bool IsTyping() {
    return Now().typing;
}

float Axis(std::string_view name) {
    if (name != "Horizontal" && name != "Vertical") return ControlAxis(name);
    // Both axes are judged together: with the control at (0.5, 0), "Vertical" is 0 even while Up
    // is held, so control and keys do not mix.
    const Vec2 control{ControlAxis("Horizontal"), ControlAxis("Vertical")};
    const Vec2 tilt = control != Vec2{} ? control : KeyTilt();
    return name == "Horizontal" ? tilt.x : tilt.y;
}

void SetAxis(std::string_view name, float value) {
    Entry(Now().axes, name) = std::clamp(value, -1.f, 1.f);
}

bool ButtonWentDown(std::string_view name) {
    const auto found = Now().buttons.find(name);
    // Compares frame numbers, so nothing needs clearing: a press in frame 7 stops counting when
    // `BeginFrame` moves on to 8, and letting go within frame 7 does not hide it.
    return found != Now().buttons.end() && found->second.pressedInFrame == Now().frame;
}

void SetButton(std::string_view name, bool held) {
    Button& button = Entry(Now().buttons, name);
    // Setting a held button again is no new press.
    if (held && !button.held) button.pressedInFrame = Now().frame;
    button.held = held;
}

void Feed::FingerDown(int id, Vec2 position) {
    Queue({.kind = Report::Kind::FingerDown, .finger = id, .position = position});
}

void Feed::FingerMove(int id, Vec2 position) {
    Queue({.kind = Report::Kind::FingerMove, .finger = id, .position = position});
}

void Feed::FingerUp(int id, Vec2 position) {
    Queue({.kind = Report::Kind::FingerUp, .finger = id, .position = position});
}

void Feed::Wheel(float notches, Vec2 position) {
    Queue({.kind = Report::Kind::Wheel, .position = position, .notches = notches});
}

void Feed::KeyDown(Key key) {
    Queue({.kind = Report::Kind::KeyDown, .key = key});
}

void Feed::KeyUp(Key key) {
    Queue({.kind = Report::Kind::KeyUp, .key = key});
}

void Feed::Text(std::string_view text) {
    Queue({.kind = Report::Kind::Text, .text = std::string(text)});
}

void Feed::ReleaseAll() {
    Queue({.kind = Report::Kind::ReleaseAll});
}

void BeginFrame() {
    State& state = Now();
    // Advancing the number first ends the presses of buttons; the forgetting must also come before
    // the reports, or it would wipe out what they bring.
    ++state.frame;
    ForgetLastFrame(state);

    // If a touch and its release are queued together, the first frame applies the touch and stops
    // at the release, the second shows `Ended`, and the third no longer lists the finger.
    auto next = state.reports.begin();
    while (next != state.reports.end() && Apply(state, *next)) ++next;
    state.reports.erase(state.reports.begin(), next);

    // With no finger left the last position stays.
    if (!state.fingers.empty()) state.pointerPosition = state.fingers.front().position;
}

}  // namespace Engine::Input
