/*
 * Draws a single quad with `uvRect` as its texture coordinates, after making the texture tile if
 * asked.
 */
#include "engine/UI/RawImage.h"

namespace Engine {

ENGINE_COMPONENT(RawImage)

void RawImage::OnEnable() {
    if (texture && repeat) texture->SetWrap(TextureWrap::Repeat);
}

void RawImage::BuildMesh(MeshBuilder& mesh) {
    mesh.AddQuad(Rectangle().Area(), Color(), uvRect);
}

}  // namespace Engine
