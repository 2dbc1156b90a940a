#pragma once

#include "game/Interactables/Interactable.h"

namespace Pebblewick::Tinderfall {

/// Shows an object, such as the upgrade screen, while the player stands here.
class Activator : public Interactable {
private:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;

    Engine::Ref<Engine::Object> linkedObject;
    ENGINE_FIELDS(Activator, Interactable, linkedObject)
};

}  // namespace Pebblewick::Tinderfall
