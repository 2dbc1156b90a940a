#pragma once

#include <string>

#include "engine/Core/Enum.h"

namespace Quillbarn::Core::AnalyticsV2 {

enum class EErrorFromType { Unknown, MaxSdk, Admob, LevelPlay };
ENGINE_ENUM(EErrorFromType, Unknown, MaxSdk, Admob, LevelPlay)

/// Why a step of an ad failed, in the words of whoever reported it.
struct ErrorInfo {
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    int ErrorCode = 0;
    std::string ErrorStr = {};
};

}  // namespace Quillbarn::Core::AnalyticsV2
