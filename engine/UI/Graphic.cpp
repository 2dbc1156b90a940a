/*
 * Caches a graphic's mesh and rebuilds it on request when it is marked dirty, its rectangle has
 * changed or a subclass finds it stale.
 */
#include "engine/UI/Graphic.h"

#include "engine/UI/Enabled.h"
#include "engine/UI/Layout/Layout.h"
#include "engine/UI/MeshEffect.h"

namespace Engine {

const MeshBuilder& Graphic::Mesh() {
    const Rect area = Rectangle().Area();
    if (!meshDirty && area == builtArea && !IsMeshStale()) return built;
    // Cleared before building, so a mark set during the build brings a rebuild at the next call.
    meshDirty = false;
    builtArea = area;

    built.Clear();
    BuildMesh(built);
    ForEachEnabled<MeshEffect>(Object(), [&](MeshEffect& effect) { effect.ModifyMesh(built); });
    return built;
}

void Graphic::SetAllDirty() {
    meshDirty = true;
    Layout::MarkDirty(Object());
}

void Graphic::BuildMesh(MeshBuilder& mesh) {
    mesh.AddQuad(Rectangle().Area(), color);
}

}  // namespace Engine
