#pragma once

#include "engine/UI/MeshEffect.h"

namespace Quillbarn::UI::Util {

/// Mirrors the graphic on its object within its rectangle, after laying it on its side if asked to.
class SpriteFlip : public Engine::MeshEffect {
public:
    /// A quarter turn anticlockwise, stretched to fill the rectangle again.
    bool IsLay() const { return isLay; }
    void SetIsLay(bool value) { Set(horizontal, vertical, value); }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { Set(value, vertical); }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { Set(horizontal, value); }
    void Set(bool flipX, bool flipY) { Set(flipX, flipY, isLay); }
    void Set(bool flipX, bool flipY, bool lay);

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

private:
    bool isLay = false;
    bool horizontal = false;
    bool vertical = false;
    ENGINE_FIELDS(SpriteFlip, MeshEffect, isLay, horizontal, vertical)
};

}  // namespace Quillbarn::UI::Util
