/*
 * Loads a scene by name or index after switching off every active object and taking away its kept
 * mark, so that the old scene leaves nothing active behind.
 */
#include "framework/Util/SceneUtil.h"

#include "engine/Scene/Scenes.h"
#include "framework/Core/App.h"

namespace Quillbarn::Util::SceneUtil {

using namespace Engine;

namespace {

void ListActive(const std::vector<Object*>& objects, std::vector<Object*>& active) {
    for (Object* object : objects) {
        if (!object->IsActive()) continue;
        active.push_back(object);
        ListActive(object->Children(), active);
    }
}

void LoadAfterClearing(const auto& scene) {
    CancelDontDestroyObject();
    // Must follow the cancelling, which takes the mark from the application object too, and
    // precede the load.
    Core::App::RegistDontDestroy();
    Scenes::Load(scene);
}

}  // namespace

void LoadSceneCompletely(std::string_view name) {
    LoadAfterClearing(name);
}

void LoadSceneCompletely(int idx) {
    LoadAfterClearing(idx);
}

void CancelDontDestroyObject() {
    // Gathered before anything changes, so that deactivating a parent cannot hide its children
    // from the walk.
    std::vector<Object*> active;
    ListActive(Scenes::Roots(), active);
    for (Object* object : active) {
        object->SetActive(false);
        object->SetKept(false);
    }
}

}  // namespace Quillbarn::Util::SceneUtil
