#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Layers.h"

namespace Engine {

/// What a camera is for. Custom passes choose by it whom they serve.
enum class CameraType { Game, SceneView, Preview, Reflection };

/// Everything that drawing needs to know of a camera, for one picture.
struct View {
    Mat4 view{1.f};  ///< World to camera space: x right, y up, z ahead.
    Mat4 projection{1.f};
    Mat4 viewProjection{1.f};
    Vec3 position{0.f};
    Vec3 right{1.f, 0.f, 0.f};
    Vec3 up{0.f, 1.f, 0.f};
    Vec3 forward{0.f, 0.f, 1.f};
    float nearClip = 1.f;
    float farClip = 100.f;
    bool orthographic = false;
    Color background;
    LayerMask cullingMask;
    CameraType type = CameraType::Game;

    /// Fills in the matrices for an eye at `position`. `halfExtents` is half the width and height seen: in metres
    /// when the view is orthographic, and otherwise one metre ahead.
    void Aim(Quat rotation, Vec2 halfExtents);
    bool Sees(int layer) const { return cullingMask.Contains(layer); }
};

}  // namespace Engine
