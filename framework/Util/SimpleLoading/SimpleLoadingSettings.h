#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Core/Fields.h"
#include "engine/UI/Sprite.h"

namespace Quillbarn::Util {

enum class EPartsOfScreenIconDirectingStyle { Rotation, HeartBeat };
ENGINE_ENUM(EPartsOfScreenIconDirectingStyle, Rotation, HeartBeat)

struct FullOfScreenSettings {
    Engine::Color DimdColor = Engine::Colors::Black;
    Engine::Asset<Engine::Sprite> Thumbnail;
    float Duration_show = 0.25f;  // seconds
    float Duration_hide = 0.25f;
    ENGINE_RECORD(DimdColor, Thumbnail, Duration_show, Duration_hide)
};

struct PartsOfScreenSettings {
    Engine::Color DimdColor = Engine::Colors::Clear;
    Engine::Asset<Engine::Sprite> LoadingIcon;
    EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
    float DirectingSpeed = 1;  // turns a second
    ENGINE_RECORD(DimdColor, LoadingIcon, DirectingStyle, DirectingSpeed)
};

/// The look of the two covers. For a section that is left out, the view's template holds.
struct SimpleLoadingSettings {
    std::optional<FullOfScreenSettings> FullOfScreenInfo;
    std::optional<PartsOfScreenSettings> PartsOfScreenInfo;
    ENGINE_RECORD(FullOfScreenInfo, PartsOfScreenInfo)
};

}  // namespace Quillbarn::Util
