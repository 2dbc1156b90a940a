#pragma once

#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace Pebblewick::Tinderfall {

/// The panel that leads to the other floors. Each opens when the one before it is bought whole.
class Map : public Engine::Component {
public:
    /// Floors count from 1.
    static bool IsUnlocked(int floorNumber);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    std::vector<Engine::Ref<Engine::Button>> mapButtons;  // each beside its picture
    Engine::Asset<Engine::Sprite> lockedSprite;
    ENGINE_FIELDS(Map, Component, mapButtons, lockedSprite)

    std::vector<Engine::Asset<Engine::Sprite>> mapButtonSprites;
};

}  // namespace Pebblewick::Tinderfall
