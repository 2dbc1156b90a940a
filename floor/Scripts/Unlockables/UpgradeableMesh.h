#pragma once

#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Model;
}

namespace Pebblewick::Tinderfall {

/// Changes the model beside it as its unlockable rises in level.
class UpgradeableMesh : public Engine::Component {
public:
    /// Warns, and keeps its model, when it has none for that level.
    void ApplyUpgrade(int unlockLevel);

private:
    std::vector<Engine::Asset<Engine::Model>> upgradeMeshes;  // from level 2 on
    ENGINE_FIELDS(UpgradeableMesh, Component, upgradeMeshes)
};

}  // namespace Pebblewick::Tinderfall
