/*
 * Steers the main camera by the live FollowCamera once per step. Live picks the component, Track
 * works out its wanted shot, and StepAll blends that with the view held at takeover before writing
 * position, rotation and field of view. The shared Director remembers who steers which camera, and
 * so detects a change of either.
 */
#include "engine/Render/FollowCamera.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Roster.h"

namespace Engine {

ENGINE_COMPONENT(FollowCamera)

struct FollowCamera::Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView;
};

struct FollowCamera::Director {
    Ref<Camera> camera;
    Ref<FollowCamera> live;
    Shot blendStart{};
    float blendLeft = 0.f;  ///< Seconds.
};

FollowCamera* FollowCamera::Live() {
    FollowCamera* best = nullptr;
    for (const Ref<FollowCamera>& candidate : Roster<FollowCamera>::All()) {
        // With >=, a later entry in the roster wins over an equal earlier one.
        if (!best || candidate->priority >= best->priority) best = candidate.Get();
    }
    return best;
}

void FollowCamera::StepAll() {
    FollowCamera* live = Live();
    Camera* camera = live ? Camera::Main() : nullptr;
    if (!camera) return;

    Director& director = Global<Director>();
    Engine::Object& eye = camera->Object();
    if (director.live != live || director.camera != camera) {
        // A camera that was not being steered, as in a new scene, has no view worth gliding from.
        const float seconds = director.camera == camera ? live->blendTime : 0.f;
        // The blend starts from what the camera shows now, so a takeover in the middle of another
        // blend does not jump.
        director = {camera, live, {eye.Position(), eye.Rotation(), camera->FieldOfView()}, seconds};
        // Makes Track start at its goal instead of easing from an old aim; the blend alone does
        // the gliding.
        live->tracking = false;
    }

    Shot shot = live->Track(Time::Delta());
    director.blendLeft -= Time::Delta();
    if (director.blendLeft > 0.f) {
        // Runs from 1 down to 0 as the share of the old view: with a blendTime of 0.6, 0.3 seconds
        // left gives 0.5.
        const float left = glm::smoothstep(0.f, live->blendTime, director.blendLeft);
        const Shot& start = director.blendStart;
        shot = {Lerp(shot.position, start.position, left), Slerp(shot.rotation, start.rotation, left),
                Lerp(shot.fieldOfView, start.fieldOfView, left)};
    }
    eye.SetPosition(shot.position);
    eye.SetRotation(shot.rotation);
    camera->SetFieldOfView(shot.fieldOfView);
}

FollowCamera::Shot FollowCamera::Track(float deltaTime) {
    // Without a target this runs once, to aim at its own object; after that the last aim stays.
    if (follow || !tracking) {
        Vec3 goal = (follow ? *follow : Object()).Position() + offset;
        goal.x = glm::clamp(goal.x, limitMin.x, limitMax.x);
        goal.z = glm::clamp(goal.z, limitMin.y, limitMax.y);
        // The exponential makes the lag independent of frame rate: after 0.12 seconds at a damping
        // of 0.12, about 37% is left.
        aim = tracking && damping > 0.f ? Lerp(goal, aim, std::exp(-deltaTime / damping)) : goal;
        tracking = true;
    }
    const Quat rotation = FromEuler({pitch, yaw, 0.f});
    return {aim - rotation * Axis::Forward * distance, rotation, fieldOfView};
}

void FollowCamera::OnEnable() {
    Roster<FollowCamera>::Join(*this);
}

void FollowCamera::OnDisable() {
    Roster<FollowCamera>::Leave(*this);
}

}  // namespace Engine
