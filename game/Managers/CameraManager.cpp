/*
 * Lends the view to a second camera by raising its priority, and a timed routine gives it back.
 */
#include "game/Managers/CameraManager.h"

#include "engine/Core/Waits.h"
#include "engine/Render/FollowCamera.h"

using namespace Engine;

ENGINE_COMPONENT(CameraManager)

void CameraManager::OnCreate() {
    // The second camera stays inactive until ShowTarget needs it, and ReturnAfter puts it back to
    // that state.
    targetCamera->Object().SetActive(false);
}

void CameraManager::ShowTarget(Engine::Object& target, float seconds) {
    constexpr int AboveMainCamera = 11;
    targetCamera->SetFollow(target);
    targetCamera->Object().SetActive(true);
    targetCamera->SetPriority(AboveMainCamera);
    StartRoutine(ReturnAfter(seconds));
}

Routine CameraManager::ReturnAfter(float seconds) {
    co_await Seconds(seconds);
    targetCamera->SetPriority(0);
    targetCamera->Object().SetActive(false);
}
