/*
 * Turns a camera's settings and its object's pose into the View that the pipeline draws, and maps
 * world points onto its picture. PixelSize sets the aspect for HalfExtentsAt, which both View and
 * the point conversions use, so projected points match what is drawn. Enabling and disabling keep
 * up the roster behind Main and All.
 */
#include "engine/Render/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Platform/Screen.h"
#include "engine/Render/Pipeline.h"
#include "engine/Render/RenderTarget.h"
#include "engine/Scene/Roster.h"

namespace Engine {

ENGINE_COMPONENT(Camera)

Camera* Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->type == CameraType::Game && !camera->target) return camera.Get();
    }
    return nullptr;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return Roster<Camera>::All();
}

glm::ivec2 Camera::PixelSize() const {
    return target ? target->Size() : glm::max(glm::ivec2(Screen::Width(), Screen::Height()), 1);
}

Vec2 Camera::HalfExtentsAt(float distance) const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    // The clamp keeps the tangent finite and above zero. An orthographic view has the same height
    // at every distance.
    const float height =
        orthographic ? orthographicSize : distance * std::tan(Radians(std::clamp(fieldOfView, 1.f, 179.f)) / 2.f);
    // Both sides grow by one factor, so the width stops shrinking at minAspect: an aspect of 0.45
    // against 0.5625 gives 1.25, and the half width stays 0.5625 * height.
    return Vec2(aspect, 1.f) * height * std::max(minAspect / aspect, 1.f);
}

View Camera::View() const {
    Engine::View view{.position = Object().Position(),
                      .nearClip = nearClip,
                      .farClip = farClip,
                      .orthographic = orthographic,
                      .background = background,
                      .cullingMask = cullingMask,
                      .type = type};
    view.Aim(Object().Rotation(), HalfExtentsAt(1.f));
    return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = Inverse(Object().Rotation()) * (point - Object().Position());
    const Vec2 half = HalfExtentsAt(local.z);
    // In perspective the extents are zero level with the camera, where dividing would fail.
    // Otherwise -half..half becomes 0..1: 1 across a half width of 2 gives 0.75.
    return {half.y == 0.f ? Vec2(0.f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1.f);
}

void Camera::Render() {
    if (!target) throw std::logic_error("The camera has no target to draw into");
    const Gl::TargetGuard guard;
    Global<Pipeline>().Draw(View(), *target);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

}  // namespace Engine
