#pragma once

#include "engine/UI/MeshBuilder.h"
#include "engine/UI/UIComponent.h"

namespace Engine {

/// Rewrites the mesh of the graphic on its object each time that is built. Effects apply in component order.
class MeshEffect : public UIComponent {
public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

protected:
    void OnEnable() override { SetMeshDirty(); }
    void OnDisable() override { SetMeshDirty(); }
    void SetMeshDirty();

    ENGINE_FIELDS(MeshEffect, UIComponent)
};

}  // namespace Engine
