#pragma once

#include <string_view>

#include "engine/Core/Enum.h"

/// The studio's pages on the social networks, and what a first follow is worth. Both come from remote configuration.
namespace Quillbarn::Core::SNSLinker {

enum class ESNSType { Instagram, Youtube, TikTok };
ENGINE_ENUM(ESNSType, Instagram, Youtube, TikTok)

inline constexpr std::string_view KEY_ENABLED = "SNS_A_ON";

/// On unless the switch is there and is not "1". The first answer holds for the run.
bool Enabled();

/// Opens the channel's page in the browser. The links are those of the first call, for the whole run.
bool TryOpenSNS(ESNSType type);

/// Never below 0.
int GetRewardAmount(ESNSType type);

}  // namespace Quillbarn::Core::SNSLinker
