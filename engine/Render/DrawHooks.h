#pragma once

#include "engine/Core/Event.h"
#include "engine/Render/View.h"

namespace Engine {

/// Where other systems draw; reach it through `Global<DrawHooks>()`. The target and the viewport are set
/// when an event is raised, and a listener starts with `Gl::SetState`.
struct DrawHooks {
    /// For each camera, after its models, outlines and particles. The target holds the scene's depth and a
    /// cleared stencil.
    Event<const View&> OnTransparent;
    /// Once a frame over the finished picture, with its size in pixels. The target holds a cleared stencil.
    Event<glm::ivec2> OnOverlay;
};

}  // namespace Engine
