/*
 * Commands that look at the running game without giving it any input. They print to the driver's
 * output or save a picture, and throw a Failure when there is nothing to show.
 */
#include <ostream>

#include "engine/Platform/Prefs.h"
#include "engine/Render/Graphics.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/Label.h"
#include "tools/drive/Commands.h"

namespace Drive::Commands {

using namespace Engine;

namespace {

// An inactive object ends its branch, so nothing below it is listed. Each level indents by two
// spaces.
void PrintTree(std::ostream& out, const Object& object, size_t depth) {
    if (!object.IsActiveInScene()) return;
    out << std::string(2 * depth, ' ') << object.Name() << '\n';
    for (const Object* child : object.Children()) PrintTree(out, *child, depth + 1);
}

}  // namespace

void Shot(Driver&, const Arguments& arguments) {
    Graphics::Screenshot().SavePng(arguments.Word(0));
}

void Tree(Driver& driver, const Arguments& arguments) {
    if (arguments.Count() == 1) return PrintTree(driver.Out(), Driver::Find(arguments.Word(0)), 0);
    for (const Object* root : Scenes::Roots()) PrintTree(driver.Out(), *root, 0);
}

void Text(Driver& driver, const Arguments& arguments) {
    const Object& object = Driver::Find(arguments.Word(0));
    // The label may sit on a descendant, so naming a button is enough to read its caption.
    const Label* label = object.GetComponentInChildren<Label>();
    if (!label) throw Failure(object.Path() + " shows no label");
    driver.Out() << label->Text() << '\n';
}

void Pref(Driver& driver, const Arguments& arguments) {
    const std::optional<std::string> value = Prefs::Describe(arguments.Word(0));
    // A missing key fails instead of printing a blank line.
    if (!value) throw Failure("nothing is stored under that key");
    driver.Out() << *value << '\n';
}

}  // namespace Drive::Commands
