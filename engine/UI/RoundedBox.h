#pragma once

#include "engine/UI/Image.h"

namespace Engine {

/// An image of a box that is described in place. Given a sprite, it shows that instead.
class RoundedBox : public Image, private BoxStyle {
public:
    const BoxStyle& Style() const { return *this; }

private:
    void AddPicture(MeshBuilder& mesh, const Rect& area) override;

    ENGINE_FIELDS(RoundedBox, Image, radius, bottomRadius, top, bottom, border, borderColor, lip, lipColor, gloss, glow,
                  shadow, shadowColor, blur)
};

}  // namespace Engine
