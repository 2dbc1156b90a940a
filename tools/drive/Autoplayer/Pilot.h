#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene/Object.h"
#include "tools/drive/Autoplayer/ReachWatch.h"
#include "tools/drive/Autoplayer/StuckWatch.h"
#include "tools/drive/Driver.h"

class PlayerController;

namespace Drive {

/// The autoplayer's hands and feet. Its operations run the frames that they take, closing whatever ad or popup comes
/// up on the way, and none takes for ever. Any of them throws Finished when the play is over.
class Pilot {
public:
    using Condition = std::function<bool()>;
    /// Not an error, and so no std::exception.
    struct Finished {};

    /// `isOver` is asked, with the seconds of play, before every frame. With `logsPurchases`, NotePurchase prints.
    Pilot(Driver& driver, std::function<bool(double)> isOver, bool logsPurchases);
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;
    ~Pilot();

    PlayerController& Chef() const { return *chef; }
    /// Along the ground, as the crow flies.
    float DistanceTo(const Engine::Object& target) const;
    /// Seconds of play so far.
    double Elapsed() const { return static_cast<double>(frames) * Driver::FrameTime; }

    /// Walks until within `reach` of the target, which may move, and gives true; or until `giveUp` holds. It leaves the
    /// stick tilted. A target that it finds no way to is shunned.
    bool GoTo(Engine::Object& target, float reach = 0.25f, const Condition& giveUp = {});
    /// Walks off a zone, so that coming back is a new visit.
    void StepAway(const Engine::Object& zone, float metres);
    /// Lets go of the stick. False when the time ran out first.
    bool StandUntil(const Condition& condition, double seconds);
    void Stand(double seconds);
    /// Scrolls the control into view if it must. False when no finger can get at it.
    bool Tap(Engine::Object& control);
    /// Closes what covers the joystick. Throws a Failure when it finds no way to.
    void ClearScreen();

    /// Keeps away from something that did not work, for half a minute.
    void Shun(const Engine::Object& object);
    bool Shuns(const Engine::Object& object) const;

    /// The nearest of the components that is active, not shunned and accepted, or null.
    template <class T, class Predicate>
    T* Nearest(const std::vector<Engine::Ref<T>>& candidates, Predicate accepts) const {
        T* nearest = nullptr;
        for (const Engine::Ref<T>& each : candidates) {
            if (!each || !each->Object().IsActiveInScene() || !accepts(*each) || Shuns(each->Object())) continue;
            if (!nearest || DistanceTo(each->Object()) < DistanceTo(nearest->Object())) nearest = each.Get();
        }
        return nearest;
    }

    /// What it is busy with, for the message of a play that fails.
    const std::string& Activity() const { return activity; }
    void SetActivity(std::string_view verb, const Engine::Object& object);
    /// Prints the time of play, the seconds since the last purchase, and `what`.
    void NotePurchase(std::string_view what);

private:
    void Step();
    void Steer(Engine::Vec3 heading);
    void Sidestep();
    bool IsScreenClear() const;

    Driver& driver;
    std::function<bool(double)> isOver;
    bool logsPurchases;
    Engine::Ref<PlayerController> chef;
    Engine::Ref<Engine::Joystick> joystick;
    std::vector<std::pair<Engine::Ref<const Engine::Object>, double>> shunned;  // each until when
    StuckWatch stuckWatch;
    ReachWatch reachWatch;
    std::string activity = "starting";
    std::int64_t frames = 0;
    double lastPurchaseTime = 0;
    bool isSteering = false;
};

}  // namespace Drive
