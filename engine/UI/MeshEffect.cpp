#include "engine/UI/MeshEffect.h"

#include "engine/Scene/Object.h"
#include "engine/UI/Graphic.h"

namespace Engine {

void MeshEffect::SetMeshDirty() {
    if (auto* graphic = Object().Get<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace Engine
