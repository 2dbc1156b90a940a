/*
 * Walks ahead each frame and, near the end point, takes a new look and returns to the start.
 */
#include "game/Environmental/PasserbyController.h"

#include "engine/Animation/Animator.h"
#include "game/Environmental/Traffic.h"
#include "game/Utils/Looks.h"

using namespace Engine;

ENGINE_COMPONENT(PasserbyController)

void PasserbyController::OnFrame() {
    if (PassThrough(Object(), speed, *despawnPoint)) Spawn(true);
}

void PasserbyController::Spawn(bool setSpawnPosition) {
    // The walking parameters go to the animator that the dressing returns, so each new look walks
    // at the speed it moves.
    Animator& animator = DressAtRandom(skinList, materialList);
    animator.SetBool("IsMoving", true);
    animator.SetFloat("MoveSpeed", speed);
    if (setSpawnPosition) Object().SetPosition(spawnPoint->Position());
}
