/*
 * Creates the shared managers on the first map that needs them and recognises them by object name
 * afterwards.
 */
#include "game/Managers/ManagerLoader.h"

#include "engine/Scene/Scenes.h"
#include "engine/Scene/Templates.h"

using namespace Engine;

ENGINE_COMPONENT(ManagerLoader)

namespace {

constexpr const char* BundleName = "DontDestroyManagers";

}  // namespace

void ManagerLoader::OnCreate() {
    // The copy must get this very name, as the next loader searches for it.
    if (!Scenes::FindObject(BundleName)) Instantiate(*managerPrefab).SetName(BundleName);
}
