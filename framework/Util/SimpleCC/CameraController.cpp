/*
 * Turns a named pose into a shot of position, rotation and field of view, and applies it to the
 * main camera at once or over time. OnCreate indexes the serialized lists by key, and lookups work
 * only after that. One routine handle is shared by both kinds of move, so a new move replaces the
 * one under way.
 */
#include "framework/Util/SimpleCC/CameraController.h"

#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"

namespace Quillbarn::Util::SimpleCC {

using namespace Engine;

namespace {

struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView;
};

void Apply(const Ref<Camera>& camera, const Shot& shot) {
    // The camera may be destroyed while a routine is still moving it.
    if (!camera) return;
    camera->Object().SetPosition(shot.position);
    camera->Object().SetRotation(shot.rotation);
    camera->SetFieldOfView(shot.fieldOfView);
}

// The entry must have a pose. Without a CameraInfo the camera keeps its present field of view.
Shot ShotOf(const CameraController::CameraData& data, const Camera& camera) {
    const Ref<Object> pose = data.Pose();
    return {pose->Position(), pose->Rotation(),
            data.InfoCollector ? data.InfoCollector->FieldOfView() : camera.FieldOfView()};
}

// Takes its arguments by value because the routine outlives the call that starts it.
Routine MoveTo(Ref<Camera> camera, Shot end, Curve curve, float duration) {
    const Shot start{camera->Object().Position(), camera->Object().Rotation(), camera->FieldOfView()};
    co_await Progress(duration, [&](float t) {
        // A curve may overshoot: a value of 1.2 counts as 1, so the camera never passes its
        // target.
        const float eased = Clamp01(curve.Evaluate(t));
        Apply(camera, {Lerp(start.position, end.position, eased), NormalizedLerp(start.rotation, end.rotation, eased),
                       Lerp(start.fieldOfView, end.fieldOfView, t)});
    });
    // Lands exactly on the target even when the curve ends short of 1, say at 0.9.
    Apply(camera, end);
}

}  // namespace

ENGINE_COMPONENT(CameraInfo)
ENGINE_COMPONENT(CameraController)

void CameraController::OnCreate() {
    for (const CameraData& data : _cameraInfos) _cameraInfoSet[data.Key] = data;
    for (const CurveData& data : _curveInfos) _curveInfoSet[data.Key] = data;
}

void CameraController::CameraMoveToImmediate(const std::string& cameraKey) {
    const CameraData* data = GetCameraInfo(cameraKey);
    if (!data) {
        return Log::Error(
            "[Mossglen.SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 없습니다. " +
            cameraKey);
    }
    // A move still running would otherwise overwrite this pose with its next step.
    _coMoveTo.Stop();
    const Ref<Camera> camera = Camera::Main();
    Apply(camera, ShotOf(*data, *camera));
}

void CameraController::CameraMoveTo(const std::string& cameraKey, const std::string& curveType, float duration) {
    const std::string tag = "[SimpleCameraController.CameraMoveTo] ";
    const CameraData* data = GetCameraInfo(cameraKey);
    if (!data) return Log::Error(tag + "해당 키 의 카메라 정보를 찾을 수 없습니다. key: " + cameraKey);
    if (!data->Pose()) return Log::Error(tag + "해당 키 의 Transform 정보를 찾을 수 없습니다. camera: " + cameraKey);
    const CurveData* curve = GetCurve(curveType);
    if (!curve || curve->Curve.IsEmpty()) {
        Log::Error(tag + "해당 키 의 커브 정보를 찾을 수 없습니다. 카메라를 즉시 이동시킵니다. curve: " + curveType);
        return CameraMoveToImmediate(cameraKey);
    }
    // Stopped only after the lookups, so a wrong key leaves the running move alone.
    _coMoveTo.Stop();
    const Ref<Camera> camera = Camera::Main();
    _coMoveTo = StartRoutine(MoveTo(camera, ShotOf(*data, *camera), curve->Curve, duration));
}

}  // namespace Quillbarn::Util::SimpleCC
