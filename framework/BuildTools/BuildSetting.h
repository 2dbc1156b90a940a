#pragma once

#include <string>
#include <string_view>

#include "engine/Platform/Device.h"

/// What differs from build to build, read on first use from the settings "Quillbarn/BuildSetting". Without them
/// this is a release build in which every text is empty. An empty address means that no request is made. Addresses,
/// channels, tokens and secrets must never be logged.
namespace Quillbarn::BuildTools::BuildSetting {

inline constexpr std::string_view SettingsPath = "Quillbarn/BuildSetting";

/// Unless the settings say, whether the program was compiled for development.
bool IS_DEV();

/// False until some other getter has loaded the settings.
bool IS_ON_DEBUGLOG_AT_RELEASEMODE();

/// A development build that is handed to testers.
bool IS_DeployAll();

/// Whose code paths run; Android unless the settings say otherwise.
Engine::PlatformName Platform();

/// The app's short name on the studio's servers.
const std::string& CODE();
const std::string& APPLE_STORE_ID();

/// The path of the partner's picture; empty when the build has no partner.
const std::string& PartnerLogo();

/// The attribution service's app token, and its secret of five comma-separated integers.
const std::string& ADJUST_KEY();
const std::string& ADJUST_SECRET();

/// Ad units of the platform that the game runs on.
const std::string& INTERSTITIAL_AD_ID();
const std::string& BANNER_AD_ID();
const std::string& REWARDED_AD_ID();
const std::string& MREC_AD_ID();
const std::string& APPOPEN_AD_ID();
const std::string& FLOOR_HIGH_AD_ID();
const std::string& FLOOR_MID_AD_ID();
const std::string& FLOOR_MAIN_AD_ID();

const std::string& MEDIATION_KEY();
const std::string& STORE_PAGE_URL();

/// Where development builds report errors: the chat service, its bot token, the channel and whom to mention.
const std::string& CHAT_URL();
const std::string& S_TOKEN();
const std::string& SLACK();
const std::string& DEVELOPER_ID();

/// The development realtime database, and its folder of static tables. No address here ends in a slash.
const std::string& DATABASE_URL();
std::string FIREBASE_URL();

/// The studio's collection endpoint, and the prefix of the app identifiers whose events it takes.
const std::string& STUDIO_URL();
const std::string& STUDIO_BUNDLE_PREFIX();

/// The service that tells a device's country.
const std::string& GEOLOCATION_URL();

/// A file of the only certificate authorities to trust; empty for the system's.
const std::string& CA_FILE();

}  // namespace Quillbarn::BuildTools::BuildSetting
