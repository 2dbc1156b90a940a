#pragma once

#include <vector>

#include "engine/Core/Math.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Object;
}

namespace Drive {

/// Notices a pad, a spot or a pile that comes up where nobody can walk.
class ReachWatch {
public:
    /// Call it about once a second, with where the walker stands. Throws a Failure for a pad, a spot or a pile that has
    /// appeared since the last look and that no way leads to.
    void Look(Engine::Vec3 from);

private:
    std::vector<Engine::Ref<const Engine::Object>> reached;  // whose way was found, while they stay active
};

}  // namespace Drive
