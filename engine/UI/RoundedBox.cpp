/*
 * Draws the sprite if there is one, and otherwise the box's own style.
 */
#include "engine/UI/RoundedBox.h"

namespace Engine {

ENGINE_COMPONENT(RoundedBox)

void RoundedBox::AddPicture(MeshBuilder& mesh, const Rect& area) {
    if (MainSprite()) return Image::AddPicture(mesh, area);
    AddTo(mesh, area, Color());
}

}  // namespace Engine
