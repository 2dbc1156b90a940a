#pragma once

#include <string_view>

#include "engine/Core/Text.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/Object.h"

/// Icons that mark objects in a scene editor. The game has no such view, so here they mark nothing.
namespace Quillbarn::Util::SelectIconUtil {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

// clang-format off
enum class Icon {
    CircleGray, CircleBlue, CircleTeal, CircleGreen, CircleYellow, CircleOrange, CircleRed, CirclePurple,
    DiamondGray, DiamondBlue, DiamondTeal, DiamondGreen, DiamondYellow, DiamondOrange, DiamondRed, DiamondPurple,
};
// clang-format on

inline void SetIconForObject(Engine::Object&, const Engine::Texture*) {}
inline void SetIcon(Engine::Object&, std::string_view /*contentName*/) {}

inline void SetIcon(Engine::Object& object, LabelIcon icon) {
    SetIcon(object, Engine::Text::Format("sv_label_{0}", static_cast<int>(icon)));
}

inline void SetIcon(Engine::Object& object, Icon icon) {
    SetIcon(object, Engine::Text::Format("sv_icon_dot{0}_pix16_gizmo", static_cast<int>(icon)));
}

inline void RemoveIcon(Engine::Object& object) {
    SetIconForObject(object, nullptr);
}

}  // namespace Quillbarn::Util::SelectIconUtil
