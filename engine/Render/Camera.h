#pragma once

#include <memory>

#include "engine/Render/Frustum.h"
#include "engine/Render/View.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Layers.h"

namespace Engine {

class RenderTarget;

/// Draws the scene as its object sees it, looking along the object's z axis.
class Camera : public Component {
public:
    /// The first enabled game camera that draws to the screen, or null.
    static Camera* Main();
    /// The enabled cameras, in the order in which they were enabled.
    static const std::vector<Ref<Camera>>& All();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// The layers that it draws.
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }
    CameraType Type() const { return type; }
    void SetType(CameraType value) { type = value; }
    /// Null draws to the screen.
    const std::shared_ptr<RenderTarget>& Target() const { return target; }
    void SetTarget(std::shared_ptr<RenderTarget> value) { target = std::move(value); }

    /// Of its target, or of the screen.
    glm::ivec2 PixelSize() const;
    Engine::View View() const;
    Engine::Frustum Frustum() const { return Engine::Frustum(View().viewProjection); }

    /// Pixels from the bottom left; z is metres ahead of the camera, and negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The same with x and y from 0 to 1.
    Vec3 WorldToViewportPoint(Vec3 point) const;

    /// Draws into its target now, enabled or not. Throws when it has none.
    void Render();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of what it sees `distance` metres ahead.
    Vec2 HalfExtentsAt(float distance) const;

    float fieldOfView = 30.f;
    /// A picture narrower than this (width over height) sees more above and below in place of less at the
    /// sides, so a tall phone shows as much of the street.
    float minAspect = 0.5625f;
    bool orthographic = false;
    float orthographicSize = 5.f;  ///< Half the height seen, in metres.
    float nearClip = 1.f;
    float farClip = 120.f;
    Color background = Color::FromRgb(0x8BD24A);
    LayerMask cullingMask;
    CameraType type = CameraType::Game;
    std::shared_ptr<RenderTarget> target;
    ENGINE_FIELDS(Camera, Component, fieldOfView, minAspect, orthographic, orthographicSize, nearClip, farClip,
                  background, cullingMask)
};

}  // namespace Engine
