/*
 * Goes to another map as a player would: it opens the map screen by its button, taps the place and
 * waits for the scene.
 */
#include "engine/Scene/Scenes.h"
#include "engine/UI/Controls/Button.h"
#include "tools/drive/Commands.h"

namespace Drive::Commands {

using namespace Engine;

void Travel(Driver& driver, const Arguments& arguments) {
    constexpr double OpeningTime = 0.4;
    const std::string& map = arguments.Word(0);
    if (Scenes::ActiveName() == map) return;

    driver.Hand().HoldStick({0, 0});
    driver.Hand().Tap(Hand::Reach(Driver::Find("MapButton")));
    // The place is looked up after this wait, since Find refuses an object that is not active yet.
    driver.Wait(OpeningTime);
    Object& place = Driver::Find("Places/" + map);
    if (!place.RequireComponent<Button>().IsUsable()) throw Failure("the map \"" + map + "\" is not open yet");
    driver.Hand().Tap(Hand::Reach(place));
    driver.AwaitScene(map);
}

}  // namespace Drive::Commands
