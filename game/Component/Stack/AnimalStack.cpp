/*
 * Keeps captured animals in the order of their joining: new ones go to the back, and removal takes
 * from the front.
 */
#include "game/Component/Stack/AnimalStack.h"

using namespace Engine;

ENGINE_COMPONENT(AnimalStack)

Ref<AnimalController> AnimalStack::AddToStack(Ref<AnimalController> animal) {
    // Read before the push, or the animal would be given itself to follow.
    const Ref<AnimalController> last = stack.empty() ? nullptr : stack.back();
    stack.push_back(animal);
    return last;
}

Ref<AnimalController> AnimalStack::RemoveFromStack() {
    if (stack.empty()) return nullptr;
    const Ref<AnimalController> first = stack.front();
    stack.erase(stack.begin());
    return first;
}
