/*
 * Moves the player and works the screen for the strategies. Walking and standing run their frames
 * through Step, which asks whether the play is over, advances the game, and at intervals clears
 * the screen and runs the watches. Taps and popup closing let the driver run frames by itself, and
 * add them to `frames` afterwards, so that Elapsed stays the one clock for limits, shunning and
 * the purchase log. Finished and Failure leave through any of these calls, and the destructor then
 * centres the stick.
 */
#include "tools/drive/Autoplayer/Pilot.h"

#include <algorithm>
#include <ostream>

#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/Joystick.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Pointer/HitTest.h"
#include "game/Controllers/PlayerController.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr int FramesBetweenLooks = 15;   // at whether something covers the screen
constexpr int FramesBetweenRounds = 60;  // of the stuck and reach watches
constexpr int FramesBetweenPlans = 4;    // of the way, while the target is far
constexpr float NearDistance = 1.5f;
constexpr float Headway = 0.4f;
constexpr double Patience = 2.5;  // seconds without headway; longer than a fall or the waking of a sleeper
constexpr int MostSidesteps = 3;
constexpr double LongestWalk = 60;
constexpr double ShunTime = 30;
constexpr double PopupTime = 0.35;  // for a popup to grow or shrink

/// The buttons that lead out of an ad, a story or a popup, the most direct first.
constexpr std::string_view WaysOut[] = {"AdClose", "Next", "Close", "Dim"};

// The names make the outer loop, so a reachable "AdClose" wins over a "Next" wherever the two
// stand in the scene. A button that cannot be reached is passed over for the next of its name.
std::optional<Vec2> FindWayOut() {
    const auto buttons = Scenes::FindAll<Button>();
    for (const std::string_view name : WaysOut) {
        for (const Ref<Button>& button : buttons) {
            if (button->Object().Name() != name) continue;
            if (const auto point = Hand::TryReach(button->Object())) return point;
        }
    }
    return std::nullopt;
}

/// The inventory cannot be closed until its lesson is over, so each of its signs is answered with a tap or a drag.
bool FollowLesson(Hand& hand) {
    // A row applies when its sign is in the scene and its `from` can be reached; the first such
    // row acts. An empty `to` means a tap instead of a drag.
    constexpr struct {
        std::string_view sign, from, to;
    } Gestures[] = {{"SummonResult", "SummonResult", ""},
                    {"SummonMask", "OpenButton", ""},
                    {"MergeMask", "Cell2", "Cell1"},
                    {"EquipMask", "Cell1", "ShoesSlot"}};
    for (const auto& [sign, from, to] : Gestures) {
        Object* start = Scenes::FindObject(sign) ? Scenes::FindObject(from) : nullptr;
        const auto point = start ? Hand::TryReach(*start) : std::nullopt;
        if (!point) continue;
        to.empty() ? hand.Tap(*point) : hand.Drag(*point, Hand::CenterOf(Driver::Find(to)));
        return true;
    }
    return false;
}

}  // namespace

Pilot::Pilot(Driver& driver, std::function<bool(double)> isOver, bool logsPurchases)
    : driver(driver),
      isOver(std::move(isOver)),
      logsPurchases(logsPurchases),
      chef(Scenes::FindFirst<PlayerController>()),
      joystick(Scenes::FindFirst<Joystick>(Search::IncludeInactive)) {
    if (!chef || !joystick) throw Failure("the scene has no player with a joystick");
    driver.Hand().HoldStick({});
}

// GoTo leaves the stick tilted, and Finished may end a walk at any frame, so the stick is centred
// here.
Pilot::~Pilot() {
    driver.Hand().HoldStick({});
}

float Pilot::DistanceTo(const Object& target) const {
    return length(Flat(target.Position() - chef->Object().Position()));
}

// Must be the way that walking and standing pass a frame, or the end of play and the watches go
// unnoticed. ClearScreen may advance `frames` by many at once, so a multiple of 60 can be skipped
// and that round of the watches falls to a later one.
void Pilot::Step() {
    if (isOver(Elapsed())) throw Finished();
    driver.Step();
    if (++frames % FramesBetweenLooks == 0) ClearScreen();
    if (frames % FramesBetweenRounds == 0) {
        stuckWatch.Look(Elapsed());
        reachWatch.Look(chef->Object().Position());
    }
}

// The screen is checked on the change from rest to motion, before the stick is held. ClearScreen
// calls back with a zero heading, which skips that check and so cannot recurse.
void Pilot::Steer(Vec3 heading) {
    const Vec2 tilt = Normalized(Vec2(heading.x, heading.z));
    if (!isSteering && tilt != Vec2(0)) ClearScreen();
    isSteering = tilt != Vec2(0);
    driver.Hand().HoldStick(tilt);
}

bool Pilot::GoTo(Object& destination, float reach, const Condition& giveUp) {
    const Ref<Object> target = destination;
    const double start = Elapsed();
    Vec3 milestone = chef->Object().Position();
    double milestoneTime = start;
    // Walks in short plans until one of the limits is hit: 60 seconds, or a fourth sidestep.
    for (int frame = 0, sidesteps = 0; Elapsed() - start < LongestWalk && sidesteps <= MostSidesteps; ++frame) {
        // Frames run between the rounds, so the target may be gone by now. Neither this nor
        // `giveUp` shuns it.
        if (!target || (giveUp && giveUp())) return false;
        const float left = DistanceTo(*target);
        if (left <= reach) return true;

        const Vec3 here = chef->Object().Position();
        // Plans every fourth frame from afar, but in every frame within 1.5 m, where an old
        // heading would soon overshoot.
        if (left < NearDistance || frame % FramesBetweenPlans == 0) {
            const auto way = Navigation::FindWay(here, target->Position());
            // A way that ends short is accepted up to `reach` plus 1.5 m from the target, so up to
            // 1.75 m with the default reach.
            if (!way || length(Flat(way->end - target->Position())) > reach + NearDistance) break;
            // The mesh keeps further from walls than the player must, so the last bit is walked straight.
            Steer(way->length < Headway ? target->Position() - here : way->heading);
        }
        // Progress is measured from the last milestone, not from the target, so a detour that
        // leads away for a while still counts as headway.
        if (distance(here, milestone) > Headway) {
            milestone = here;
            milestoneTime = Elapsed();
        } else if (Elapsed() - milestoneTime > Patience) {
            // Blocked this close to the target, it gives up at once instead of sidestepping.
            // Further off, the milestone stays as it was, so a sidestep that gains no more than
            // 0.4 m is followed directly by another.
            if (left < reach + NearDistance) break;
            Sidestep();
            ++sidesteps;
        }
        Step();
    }
    // Reached when no way was found, when the walk got stuck or when a limit ran out; arriving and
    // giving up return earlier.
    if (target) Shun(*target);
    return false;
}

void Pilot::Sidestep() {
    constexpr int Frames = 25;
    const Vec2 direction = driver.Chance().OnUnitCircle();
    Steer({direction.x, 0, direction.y});
    for (int frame = 0; frame < Frames; ++frame) Step();
}

// The directions are random, so the walker may still be in the zone after the 8 tries, which come
// to 200 frames.
void Pilot::StepAway(const Object& zone, float metres) {
    constexpr int MostTries = 8;
    for (int tries = 0; tries < MostTries && DistanceTo(zone) < metres; ++tries) Sidestep();
}

bool Pilot::StandUntil(const Condition& condition, double seconds) {
    Steer({});
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time and one met at the deadline still counts.
    for (const double end = Elapsed() + seconds; !condition(); Step()) {
        if (Elapsed() >= end) return false;
    }
    return true;
}

void Pilot::Stand(double seconds) {
    StandUntil([] { return false; }, seconds);
}

bool Pilot::Tap(Object& control) {
    constexpr int MostDrags = 4;
    Steer({});
    // The frames of drags, taps and waits below do not go through Step, so the difference is added
    // to the play time at the end. `isOver` is not asked meanwhile.
    const std::int64_t before = Time::FrameCount();
    std::optional<Vec2> point = Hand::TryReach(control);
    const ScrollView* list = control.GetComponentInParents<ScrollView>();
    for (int drag = 0; list && !point && drag < MostDrags; ++drag) {
        const Vec2 middle = Hand::CenterOf(list->Object());
        // Drags from the middle of the list against the control's vertical offset, by 0.6 of it: a
        // control 100 units off gives a drag of 60. Several drags may be needed, hence the loop.
        driver.Hand().Drag(middle, middle + (middle - Hand::CenterOf(control)) * Vec2(0, 0.6f));
        driver.Wait(1);
        point = Hand::TryReach(control);
    }
    if (point) {
        driver.Hand().Tap(*point);
        driver.Wait(PopupTime);
    }
    frames += Time::FrameCount() - before;
    // Tells that the control could be touched, not that it did anything; callers that buy compare
    // levels.
    return point.has_value();
}

bool Pilot::IsScreenClear() const {
    return joystick->IsActiveAndEnabled() && Hand::TryReach(joystick->Object());
}

void Pilot::ClearScreen() {
    constexpr int MostTries = 60;
    // Something may still be growing, shrinking or loading, so a round that finds nothing to press
    // just waits and looks again, up to 60 times.
    for (int tries = 0; !IsScreenClear(); ++tries) {
        if (tries == MostTries) {
            const Object* cover = HitTest(Hand::CenterOf(joystick->Object()));
            throw Failure("found no way to close " + (cover ? cover->Path() : "what hides the joystick"));
        }
        Steer({});
        const std::int64_t before = Time::FrameCount();
        // The lesson goes first, and a way out is sought only when no gesture applied.
        if (const auto point = FollowLesson(driver.Hand()) ? std::nullopt : FindWayOut()) driver.Hand().Tap(*point);
        driver.Wait(PopupTime);
        frames += Time::FrameCount() - before;
    }
}

void Pilot::Shun(const Object& object) {
    // Expired entries are dropped only here, which is why Shuns compares the time as well. An
    // object shunned twice has two entries, and the later end counts.
    std::erase_if(shunned, [this](const auto& entry) { return entry.second < Elapsed(); });
    shunned.emplace_back(&object, Elapsed() + ShunTime);
}

bool Pilot::Shuns(const Object& object) const {
    return std::ranges::any_of(shunned,
                               [&](const auto& entry) { return entry.first == &object && entry.second >= Elapsed(); });
}

void Pilot::SetActivity(std::string_view verb, const Object& object) {
    activity = Text::Format("{0} {1}", verb, object.Path());
}

void Pilot::NotePurchase(std::string_view what) {
    // The gap of the first purchase counts from the start of play. The time is stored before the
    // early return, so it is kept up even without a log.
    const double gap = Elapsed() - std::exchange(lastPurchaseTime, Elapsed());
    if (!logsPurchases) return;
    const int seconds = RoundToInt(Elapsed());
    driver.Out() << Text::Format("{0,3}:{1:D2} {2,5} {3}\n", seconds / 60, seconds % 60,
                                 "+" + Text::Of(RoundToInt(gap)), what);
}

}  // namespace Drive
