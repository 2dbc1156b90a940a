#pragma once

#include "game/Common/SingletonBase.h"

namespace Engine {
class FollowCamera;
}

/// Swings the view over to something that the player should notice.
class CameraManager : public SingletonBase<CameraManager> {
public:
    /// A call during another changes the target; the first of their times to run out ends both.
    void ShowTarget(Engine::Object& target, float seconds);

private:
    void OnCreate() override;
    Engine::Routine ReturnAfter(float seconds);

    Engine::Ref<Engine::FollowCamera> mainCamera;
    Engine::Ref<Engine::FollowCamera> targetCamera;
    ENGINE_FIELDS(CameraManager, Component, mainCamera, targetCamera)
};
