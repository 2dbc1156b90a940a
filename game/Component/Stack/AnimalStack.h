#pragma once

#include <vector>

#include "engine/Scene/Component.h"

class AnimalController;

/// The line of captured animals that follows its carrier.
class AnimalStack : public Engine::Component {
public:
    int Count() const { return static_cast<int>(stack.size()); }
    /// Gives the animal that the new one follows; none for the first.
    Engine::Ref<AnimalController> AddToStack(Engine::Ref<AnimalController> animal);
    /// The first in the line, or none.
    Engine::Ref<AnimalController> RemoveFromStack();

private:
    std::vector<Engine::Ref<AnimalController>> stack;
};
