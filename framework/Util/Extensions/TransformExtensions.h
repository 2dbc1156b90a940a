#pragma once

#include "engine/UI/UIRect.h"

namespace Quillbarn::Util::TransformExtensions {

// clang-format off
enum class AnchorType {
    LeftTop, LeftMiddle, LeftBottom, CenterTop, CenterMiddle, CenterBottom, RightTop, RightMiddle, RightBottom,
    LeftStretch, CenterStretch, RightStretch, TopStretch, MiddleStretch, BottomStretch, FullStretch,
};

enum class PivotType {
    LeftTop, LeftMiddle, LeftBottom, CenterTop, CenterMiddle, CenterBottom, RightTop, RightMiddle, RightBottom,
};
// clang-format on

/// The heading towards the target, in -180..180 degrees.
float LookAngle_OnlyYAxis(const Engine::Object& object, Engine::Vec3 target);
float LookAngle_OnlyYAxis(const Engine::Object& object, const Engine::Object& target);
/// Turns to that heading, upright.
void LookAt_OnlyYAxis(Engine::Object& object, Engine::Vec3 target);
void LookAt_OnlyYAxis(Engine::Object& object, const Engine::Object& target);

void SetFullStretch(Engine::UIRect& rectangle);
/// These keep the size delta and the anchored position. A preset that does not exist throws.
void SetAnchor(Engine::UIRect& rectangle, AnchorType type);
void SetAnchor(Engine::UIRect& rectangle, Engine::Rect rect);
void SetPivot(Engine::UIRect& rectangle, PivotType type);

}  // namespace Quillbarn::Util::TransformExtensions
