#pragma once

#include "engine/Render/Bitmap.h"

namespace Engine {

class Model;

/// How a model sits for its portrait.
struct PortraitPose {
    float turn = 25.f;     ///< Degrees that the model turns from facing the viewer.
    float pitch = 20.f;    ///< Degrees that the viewer looks down.
    float zoom = 1.f;      ///< 1 just fits the whole model.
    Vec2 focus{0.5f};      ///< The point of the whole picture that zooming centres on; (0.5, 0.75) is a face.
    bool scenery = false;  ///< A whole scene on its own ground: it gets shadows and no rim.
};

/// The model at rest in daylight, with a rim, on a transparent ground. It may be called in the middle of
/// drawing: it puts the target and the viewport back, but no other state.
Bitmap DrawPortrait(const Model& model, glm::ivec2 size, const PortraitPose& pose = {});

}  // namespace Engine
