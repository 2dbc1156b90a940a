#pragma once

#include <string>

#include "engine/Render/Camera.h"

namespace Quillbarn::Util::ScreenShotUtil {

/// Saves a square of the camera's picture as a PNG file in `folder`, which is made if need be. A camera with a target
/// of its own is not drawn again. Every failure is logged, as is a file name that is a path.
void SaveScene(std::string folder, std::string fileName, Engine::Camera* camera, int outputSize);

}  // namespace Quillbarn::Util::ScreenShotUtil
