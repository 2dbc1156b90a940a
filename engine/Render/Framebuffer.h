#pragma once

#include <initializer_list>

#include "engine/Render/GlName.h"

namespace Engine {

class Texture;

namespace Gl {

/// Joins textures of one size into something to draw into; `depth` may be null. Leaves it bound.
Name MakeFramebuffer(std::initializer_list<Texture*> colors, Texture* depth);

}  // namespace Gl
}  // namespace Engine
