#pragma once

#include "engine/Render/Texture.h"

namespace Quillbarn::Util::TextureScaleUtil {

/// Rescales a readable texture in place, on all cores. A missing texture or a side below 1 is logged.
void ChangeScale(Engine::Texture* texture, int width, int height, bool useBilinear = true);

/// The work itself. The rows are shared among `threads`, of which the caller's is one; the pixels do not depend on it.
Engine::Bitmap Scaled(const Engine::Bitmap& source, glm::ivec2 size, bool useBilinear, int threads);

}  // namespace Quillbarn::Util::TextureScaleUtil
