/*
 * Has the graphic on the same object rebuild its mesh, if there is one.
 */
#include "engine/UI/MeshEffect.h"

#include "engine/UI/Graphic.h"

namespace Engine {

void MeshEffect::SetMeshDirty() {
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace Engine
