#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Core/Fields.h"
#include "engine/UI/Sprite.h"
#include "engine/UI/UIMaterial.h"

namespace Quillbarn::Util::STM {

struct SimpleToastMessageSettings {
    Engine::Asset<Engine::Sprite> BgSprite;  ///< Without one, the template's stays.
    Engine::Color BgColor{0, 0, 0, 0.5f};
    Engine::Vec2 PositionOffset{0};
    std::string FontAsset;  ///< A font family; empty for the game's own.
    Engine::Asset<Engine::UIMaterial> FontMaterial;
    int SortingOrder = 20;
    ENGINE_RECORD(BgSprite, BgColor, PositionOffset, FontAsset, FontMaterial, SortingOrder)
};

}  // namespace Quillbarn::Util::STM
