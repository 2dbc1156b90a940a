#pragma once

#include <vector>

#include "engine/Core/Ref.h"

namespace Engine {
class Animator;
class Material;
class Object;
}  // namespace Engine

/// Hides all the bodies but one, drawn at random, and gives that one. Throws when there are none.
Engine::Object& ShowOneOf(const std::vector<Engine::Ref<Engine::Object>>& bodies);

/// Shows one of the bodies in one of the materials, and gives its animator.
Engine::Animator& DressAtRandom(const std::vector<Engine::Ref<Engine::Object>>& bodies,
                                const std::vector<Engine::Material>& materials);
