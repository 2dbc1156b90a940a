/*
 * Records the offset from the target on the first frame and adds it to the target's position on
 * late frames, for as long as there is a target.
 */
#include "floor/Scripts/Controllers/CameraController.h"

#include "engine/Scene/Scenes.h"
#include "game/Controllers/PlayerController.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(CameraController)

void CameraController::OnFirstFrame() {
    if (!target) target = Ref<PlayerController>(Scenes::FindFirst<PlayerController>())->Object();
    offset = Object().Position() - target->Position();
}

void CameraController::OnLateFrame() {
    if (target) Object().SetPosition(target->Position() + offset);
}

}  // namespace Pebblewick::Tinderfall
