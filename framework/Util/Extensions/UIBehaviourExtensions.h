#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectMask.h"

/// Small jobs on UI graphics. Each does nothing for a missing `src`, and throws for a preset that does not exist.
namespace Quillbarn::Util::UIBehaviourExtensions {

enum class UVType { Normal, FlipX, FlipY, FlipXY };

// clang-format off
enum class FillOrigin {
    Left, Top, Right, Bottom, Horizontal, Vertical, Center,
    LeftTop, LeftCenter, LeftBottom, CenterTop, CenterBottom, RightTop, RightCenter, RightBottom,
};
// clang-format on

/// Lets go of what it shows and, unless told otherwise, of its material.
void ClearAsset(Engine::Label* src, bool fontOnly = false);
void ClearAsset(Engine::Image* src, bool spriteOnly = false);
void ClearAsset(Engine::RawImage* src, bool textureOnly = false);

/// The picture's own size, enlarged in proportion until it covers `size`.
void SetNativeOrMinSize(Engine::Image* src, Engine::Vec2 size);
void SetNativeOrMinSize(Engine::RawImage* src, Engine::Vec2 size);
/// The picture's own size, reduced in proportion until it fits into `size`.
void SetNativeOrMaxSize(Engine::Image* src, Engine::Vec2 size);
void SetNativeOrMaxSize(Engine::RawImage* src, Engine::Vec2 size);
void CalcMinSize(Engine::Vec2 min, Engine::Vec2& value);
void CalcMaxSize(Engine::Vec2 max, Engine::Vec2& value);

/// Each copies one of the sizes that an image or a label offers to layout into its size delta.
void SetMinSize(Engine::Graphic* src, bool horizontal, bool vertical);
void SetPreferredSize(Engine::Graphic* src, bool horizontal, bool vertical);
void SetFlexibleSize(Engine::Graphic* src, bool horizontal, bool vertical);

void SetUV(Engine::RawImage* src, UVType type);

/// Leaves a window of `ratio` of the mask open at that side, corner or middle.
void SetFill(Engine::RectMask* src, FillOrigin type, float ratio, Engine::Vec2 scale = Engine::Vec2(1));
/// The same for any pivot: (0, 0) keeps the window at the lower left.
void SetPadding(Engine::RectMask* src, Engine::Vec2 pivot, Engine::Vec2 ratio, Engine::Vec2 scale = Engine::Vec2(1));

}  // namespace Quillbarn::Util::UIBehaviourExtensions
