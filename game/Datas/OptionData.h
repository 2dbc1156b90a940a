#pragma once

#include "engine/Core/Fields.h"
#include "game/Datas/LanguageType.h"

/// The player's settings, as stored under "OptionData".
struct OptionData {
    bool IsOnMusic = true;
    bool IsOnSound = true;
    bool IsOnVibrate = true;
    bool IsOnHBAO = false;  ///< Ambient occlusion.
    int TargetFrameRate = 60;
    LanguageType SelectLanguage = LanguageType::English;
    ENGINE_RECORD(IsOnMusic, IsOnSound, IsOnVibrate, IsOnHBAO, TargetFrameRate, SelectLanguage)
};
