#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// A way of looking at an object. The enabled one with the highest priority (of equals, the one enabled last)
/// steers the main camera, which glides over to it when it takes over. With none enabled the camera is left alone.
class FollowCamera : public Component {
public:
    /// Moves the main camera. The frame calls this.
    static void StepAll();
    /// The one that steers, or null.
    static FollowCamera* Live();

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    /// With nothing to follow it looks at its own object, and it stays put when what it followed is gone.
    const Ref<Engine::Object>& Follow() const { return follow; }
    void SetFollow(Ref<Engine::Object> target) { follow = target; }

private:
    struct Shot;
    struct Director;

    void OnEnable() override;
    void OnDisable() override;
    Shot Track(float deltaTime);

    Ref<Engine::Object> follow;
    int priority = 10;
    Vec3 offset{0.f, 0.f, 1.05f};  ///< From what it follows to the point looked at.
    float pitch = 50.f;
    float yaw = 0.f;
    float distance = 36.5f;
    float fieldOfView = 30.f;
    float damping = 0.12f;   ///< Seconds in which it makes up two thirds of its lag.
    float blendTime = 0.6f;  ///< Seconds that the view takes to come over from another.
    /// The point looked at keeps within these (x, z), so that the edge of the world never shows.
    Vec2 limitMin{-1e6f};
    Vec2 limitMax{1e6f};
    ENGINE_FIELDS(FollowCamera, Component, follow, priority, offset, pitch, yaw, distance, fieldOfView, damping,
                  blendTime, limitMin, limitMax)

    Vec3 aim{0.f};
    bool tracking = false;
};

}  // namespace Engine
