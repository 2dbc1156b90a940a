#include <array>
#include <string>

#include "engine/Core/Clock.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Screen.h"
#include "engine/Runtime.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/Controls/Control.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Progress.h"

namespace Drive::Commands {

using namespace Engine;

namespace {

Vec2 AnyPoint(Generator& chance) {
    const float across = chance.Value();
    return Vec2(across, chance.Value()) * Vec2(Screen::Width(), Screen::Height());
}

/// Blind touches would rarely get deep into the screens, so half of them aim at a control.
Vec2 AnyTarget(Generator& chance) {
    const std::vector<Ref<Control>> controls = Scenes::FindAll<Control>();
    if (controls.empty() || chance.Below(2) == 0) return AnyPoint(chance);
    return Hand::CenterOf(chance.Pick(controls)->Object());
}

void TapAnything(Driver& driver) {
    driver.Hand().Tap(AnyTarget(driver.Chance()));
}

void DragAnything(Driver& driver) {
    const Vec2 from = AnyTarget(driver.Chance());
    driver.Hand().Drag(from, AnyTarget(driver.Chance()));
}

void Wander(Driver& driver) {
    if (Hand::CanSteer()) driver.Hand().HoldStick(driver.Chance().OnUnitCircle());
    driver.Wait(driver.Chance().Range(0.3f, 2.5f));
    // Now and then the stick stays held, so that the next touch is a second finger.
    if (driver.Chance().Below(4) > 0) driver.Hand().HoldStick({});
}

void PressAnyKey(Driver& driver) {
    const bool back = driver.Chance().Below(2) == 0;
    driver.Hand().Press(back ? Engine::Key::Escape : static_cast<Engine::Key>(driver.Chance().Below(KeyCount)));
}

void StepAway(Driver& driver) {
    driver.Hand().LetGo();
    driver.Runtime().SetPaused(true);
    driver.Clock().Advance(driver.Chance().Range(1, 200));
    driver.Runtime().SetPaused(false);
}

/// An act is listed as often as it is likely.
constexpr std::array Acts{TapAnything, TapAnything, TapAnything,  TapAnything,  TapAnything, TapAnything, Wander,
                          Wander,      Wander,      DragAnything, DragAnything, PressAnyKey, StepAway};

/// Whatever the touches did, nothing may be spent that was not there.
void CheckBalances() {
    const Progress progress = CurrentProgress();
    if (progress.money < 0) throw Failure("the money went down to " + std::to_string(progress.money));
    if (progress.gems < 0) throw Failure("the gems went down to " + std::to_string(progress.gems));
}

}  // namespace

void Monkey(Driver& driver, const Arguments& arguments) {
    driver.Runtime().SetPaused(false);
    const double end = Time::UnscaledNow() + arguments.Seconds(0);
    while (Time::UnscaledNow() < end) {
        driver.Chance().Pick(Acts)(driver);
        CheckBalances();
        driver.Wait(driver.Chance().Range(0, 0.4f));
        CheckBalances();
    }
    driver.Hand().LetGo();
}

}  // namespace Drive::Commands
