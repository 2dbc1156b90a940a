#include "engine/Core/Clock.h"
#include "engine/Platform/Application.h"
#include "engine/Runtime.h"
#include "tools/drive/Commands.h"

namespace Drive::Commands {

void Wait(Driver& driver, const Arguments& arguments) {
    driver.Wait(arguments.Seconds(0));
}

void Await(Driver& driver, const Arguments& arguments) {
    driver.AwaitScene(arguments.Word(0));
}

void Pause(Driver& driver, const Arguments&) {
    driver.Hand().LetGo();
    driver.Runtime().SetPaused(true);
}

void Resume(Driver& driver, const Arguments&) {
    driver.Runtime().SetPaused(false);
}

void Clock(Driver& driver, const Arguments& arguments) {
    const double seconds = arguments.Number(0);
    // In the background this is time spent away. Otherwise it is the user who sets the date.
    if (Engine::Application::IsPaused() && seconds > 0) {
        driver.Clock().Advance(seconds);
    } else {
        driver.Clock().Shift(seconds);
    }
}

}  // namespace Drive::Commands
