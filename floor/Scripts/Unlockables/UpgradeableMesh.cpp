/*
 * Swaps a model by unlock level, with level 2 taking the first mesh in the list.
 */
#include "floor/Scripts/Unlockables/UpgradeableMesh.h"

#include "engine/Assets/Model.h"
#include "engine/Core/Log.h"
#include "engine/Render/ModelRenderer.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(UpgradeableMesh)

void UpgradeableMesh::ApplyUpgrade(int unlockLevel) {
    // Level 2 gives index 0 and level 3 gives 1; level 1 gives -1 and goes to the warning.
    const int index = unlockLevel - 2;
    if (index >= 0 && index < std::ssize(upgradeMeshes)) {
        RequireComponent<ModelRenderer>().SetModel(upgradeMeshes[index]);
    } else {
        Log::Warning(
            "The unlock level exceeds the available upgrade meshes. Please ensure that the unlock level is within the "
            "valid range.");
    }
}

}  // namespace Pebblewick::Tinderfall
