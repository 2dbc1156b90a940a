/*
 * Turns the words of a script line into touches and keys of the driver's hand. Objects are found
 * by the tail of their path, and a missing or inactive one throws before a finger goes down.
 */
#include "tools/drive/Commands.h"
#include "tools/drive/Walker.h"

namespace Drive::Commands {

void Stick(Driver& driver, const Arguments& arguments) {
    driver.Hand().HoldStick({arguments.Number(0), arguments.Number(1)});
}

void Walk(Driver& driver, const Arguments& arguments) {
    WalkTo(driver, Driver::Find(arguments.Word(0)));
}

void Tap(Driver& driver, const Arguments& arguments) {
    // Two words are x and y in pixels; with any other count the first word names an object.
    const bool isPoint = arguments.Count() == 2;
    driver.Hand().Tap(isPoint ? Engine::Vec2(arguments.Number(0), arguments.Number(1))
                              : Hand::Reach(Driver::Find(arguments.Word(0))));
}

void Drag(Driver& driver, const Arguments& arguments) {
    // The start must be a point that takes touches, but the end is merely the target's middle,
    // which may be covered.
    driver.Hand().Drag(Hand::Reach(Driver::Find(arguments.Word(0))), Hand::CenterOf(Driver::Find(arguments.Word(1))));
}

void Key(Driver& driver, const Arguments& arguments) {
    const std::optional<Engine::Key> key = Engine::KeyNamed(arguments.Word(0));
    if (!key) throw Failure("there is no such key");
    driver.Hand().Press(*key);
}

}  // namespace Drive::Commands
