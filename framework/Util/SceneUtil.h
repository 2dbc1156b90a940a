#pragma once

#include <string_view>

/// Scene changes that also take away what is usually kept, all but the application object.
namespace Quillbarn::Util::SceneUtil {

void LoadSceneCompletely(std::string_view name);
void LoadSceneCompletely(int idx);

/// Deactivates every active object and lets it go with the scene.
void CancelDontDestroyObject();

}  // namespace Quillbarn::Util::SceneUtil
