/*
 * Answers its getters from one record that is loaded once and then kept in a global slot. The
 * getters reach it through singleton(), so whichever runs first pays for the load; the debug-log
 * getter alone looks at the slot beforehand and never starts one. Most getters hand out a
 * reference into that record, while a few choose between two fields or build a new text from one.
 */
#include "framework/BuildTools/BuildSetting.h"

#include <optional>

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"
#include "engine/Platform/Application.h"

namespace Quillbarn::BuildTools::BuildSetting {

using namespace Engine;

namespace {

// The initial values here are what a build without settings sees. Names ending in _aos and _ios
// are pairs, of which a getter returns one by device.
struct Values {
    // Optional, so that settings which leave it out can be told from settings which say false.
    std::optional<bool> _dev;
    bool _isOnDebugLogAtReleaseMode = false;
    bool _isDeployAll = false;
    PlatformName _platform = PlatformName::Android;
    std::string _code, _apple_store_id, _partnerLogo;
    std::string _adjust, _adjust_secret, _mediationKey;
    std::string _chatUrl, _chatToken, _slack, _slackDev, _slackDeployAll, _developerId;
    std::string _databaseUrl, _studioUrl, _studioBundlePrefix, _geolocationUrl, _storePageUrl, _caFile;
    std::string _interstitial_aos, _interstitial_ios;
    std::string _banner_aos, _banner_ios;
    std::string _rewardedVideo_aos, _rewardedVideo_ios;
    std::string _mrec_aos, _mrec_ios;
    std::string _appopen_ads_aos, _appopen_ads_ios;
    std::string _floor_high_aos, _floor_high_ios;
    std::string _floor_mid_aos, _floor_mid_ios;
    std::string _floor_main_aos, _floor_main_ios;
    ENGINE_RECORD(_dev, _isOnDebugLogAtReleaseMode, _isDeployAll, _platform, _code, _apple_store_id, _partnerLogo,
                  _adjust, _adjust_secret, _mediationKey, _chatUrl, _chatToken, _slack, _slackDev, _slackDeployAll,
                  _developerId, _databaseUrl, _studioUrl, _studioBundlePrefix, _geolocationUrl, _storePageUrl, _caFile,
                  _interstitial_aos, _interstitial_ios, _banner_aos, _banner_ios, _rewardedVideo_aos,
                  _rewardedVideo_ios, _mrec_aos, _mrec_ios, _appopen_ads_aos, _appopen_ads_ios, _floor_high_aos,
                  _floor_high_ios, _floor_mid_aos, _floor_mid_ios, _floor_main_aos, _floor_main_ios)
};

struct State {
    std::optional<Values> _instance;
};

// Returns the same object at each call, so a reference from a getter stays good as long as the
// global slot does. A listener that asks during the load gets the defaults, and the loaded values
// are then assigned into that same object.
const Values& singleton() {
    std::optional<Values>& instance = Global<State>()._instance;
    if (!instance) {
        // Set first, because the error line of faulty settings may reach a listener that asks again.
        instance = Values{._dev = false};
        // When nothing loads, the defaults stay with _dev false, so a program compiled for
        // development still counts as release if it has no settings.
        if (auto loaded = Settings::Load<Values>(SettingsPath)) instance = std::move(loaded);
    }
    return *instance;
}

}  // namespace

bool IS_DEV() {
    // An explicit true or false in the settings wins. Only loaded settings without the value fall
    // back on how the program was compiled.
    return singleton()._dev.value_or(Application::IsDevelopment());
}

bool IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    // The slot is tested first because singleton() would start the load from here, and a load may
    // itself write to the log.
    return Global<State>()._instance && singleton()._isOnDebugLogAtReleaseMode;
}

bool IS_DeployAll() {
    return singleton()._isDeployAll;
}

PlatformName Platform() {
    return singleton()._platform;
}

const std::string& SLACK() {
    // A channel set in _slack wins over both others. With _slack empty, _isDeployAll true gives
    // _slackDeployAll and false gives _slackDev, and the one chosen may be empty too.
    if (!singleton()._slack.empty()) return singleton()._slack;
    return IS_DeployAll() ? singleton()._slackDeployAll : singleton()._slackDev;
}

std::string FIREBASE_URL() {
    // An empty base has to stay empty, since "/statics" alone would no longer read as "make no
    // request". A base of "db" gives "db/statics". The text is built at each call, hence the
    // return by value.
    return DATABASE_URL().empty() ? std::string() : DATABASE_URL() + "/statics";
}

const std::string& CODE() {
    return singleton()._code;
}

const std::string& APPLE_STORE_ID() {
    return singleton()._apple_store_id;
}

const std::string& PartnerLogo() {
    return singleton()._partnerLogo;
}

const std::string& ADJUST_KEY() {
    return singleton()._adjust;
}

const std::string& ADJUST_SECRET() {
    return singleton()._adjust_secret;
}

const std::string& MEDIATION_KEY() {
    return singleton()._mediationKey;
}

const std::string& STORE_PAGE_URL() {
    return singleton()._storePageUrl;
}

const std::string& CHAT_URL() {
    return singleton()._chatUrl;
}

const std::string& S_TOKEN() {
    return singleton()._chatToken;
}

const std::string& DEVELOPER_ID() {
    return singleton()._developerId;
}

const std::string& DATABASE_URL() {
    return singleton()._databaseUrl;
}

const std::string& STUDIO_URL() {
    return singleton()._studioUrl;
}

const std::string& STUDIO_BUNDLE_PREFIX() {
    return singleton()._studioBundlePrefix;
}

const std::string& GEOLOCATION_URL() {
    return singleton()._geolocationUrl;
}

const std::string& CA_FILE() {
    return singleton()._caFile;
}

const std::string& INTERSTITIAL_AD_ID() {
    // This getter and the ad unit getters below go by the device and not by Platform(), so a
    // _platform setting that differs from the device does not change the ids. Whatever is not
    // Android gets the _ios one.
    return Device::IsAndroid() ? singleton()._interstitial_aos : singleton()._interstitial_ios;
}

const std::string& BANNER_AD_ID() {
    return Device::IsAndroid() ? singleton()._banner_aos : singleton()._banner_ios;
}

const std::string& REWARDED_AD_ID() {
    return Device::IsAndroid() ? singleton()._rewardedVideo_aos : singleton()._rewardedVideo_ios;
}

const std::string& MREC_AD_ID() {
    return Device::IsAndroid() ? singleton()._mrec_aos : singleton()._mrec_ios;
}

const std::string& APPOPEN_AD_ID() {
    return Device::IsAndroid() ? singleton()._appopen_ads_aos : singleton()._appopen_ads_ios;
}

const std::string& FLOOR_HIGH_AD_ID() {
    return Device::IsAndroid() ? singleton()._floor_high_aos : singleton()._floor_high_ios;
}

const std::string& FLOOR_MID_AD_ID() {
    return Device::IsAndroid() ? singleton()._floor_mid_aos : singleton()._floor_mid_ios;
}

const std::string& FLOOR_MAIN_AD_ID() {
    return Device::IsAndroid() ? singleton()._floor_main_aos : singleton()._floor_main_ios;
}

}  // namespace Quillbarn::BuildTools::BuildSetting
