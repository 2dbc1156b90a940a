/*
 * Builds records for the analytics server and passes them to its logger. Records of ad revenue,
 * purchases and general events start from the same basic data on user, device and session,
 * collected afresh at each call. A record is handed over only if the build version is valid. The
 * A/B state sits in a global, so `SetAbStatus` has to run before a record is made for that record
 * to carry it.
 */
#include "framework/Core/AnalyticsV2/Handlers/QbAnalyticHelper.h"

#include <cmath>

#include "engine/Core/Global.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Math.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Application.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInfoManager.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/Core/AnalyticsV2/Server/Logger.h"
#include "framework/Core/AnalyticsV2/Session/SessionTimeTracker.h"
#include "framework/Core/User.h"
#include "framework/Util/Extensions/RecordExtensions.h"

namespace Quillbarn::Core::AnalyticsV2::Handlers::QbAnalyticHelper {
namespace {

using namespace Analytics::DeviceInfo;
using namespace Analytics::Server;
using namespace Analytics::Session;
namespace Text = Engine::Text;

// Until `SetAbStatus` runs, records say `off` with an empty configuration.
struct AbTest {
    std::string _abStatus = "off";
    std::string _abConfig;
};

// `T` must accept a `BaseData` in braces; the caller fills in the rest. Play times are cut to
// whole seconds, so 59.9 becomes 59.
template <class T>
T CollectBasicInfo() {
    return T{Model::BaseData{
        .date = Engine::Time::Utc().ToString(Engine::DateTime::IsoDate),
        .install_date = DeviceInstallationInfo::InstallationDate().ToString(Engine::DateTime::IsoDate),
        .country = DeviceInfoManager::CountryCode(),
        .cohort = DeviceInstallationInfo::GetDaysSinceInstallation(),
        .cohort_play = DeviceInstallationInfo::GetActiveDaysCount(),
        .user_id = User::FIREBASE_UID(),
        .os = "android",
        .session_count = SessionTimeTracker::GetSessionCount(),
        .version = DeviceInfoManager::BuildVersion(),
        .playtime_user = Engine::TruncateToInt(SessionTimeTracker::GetUserTotalPlayTimeSeconds()),
        .playtime_device = Engine::TruncateToInt(SessionTimeTracker::GetTotalPlayTimeSeconds()),
        .lv_current = User::CurStage(),
        .lv_max = User::Stage(),
        .ab_status = Engine::Global<AbTest>()._abStatus,
        .ab_config = Engine::Global<AbTest>()._abConfig,
        .bundle_id = std::string(Engine::Application::Identifier()),
        .campaign = DeviceInstallationInfo::UserAcquisitionCampaign(),
        .traffic_source = DeviceInstallationInfo::UserAcquisitionChannel(),
        .device_id = DeviceInfoManager::DeviceId(),
        .api_v = API_VERSION,
        .adjust_id = DeviceInfoManager::AdjustId(),
    }};
}

/// Rounds to a multiple of 1 / `scale`, halves to even. A half is judged by the decimal digits that the type is good
/// for, not by the binary number that stands for them.
template <std::floating_point T>
float RoundAsDecimal(T value, double scale) {
    const double scaled = value * scale;
    // A float price of 1.015 is really about 1.01499999, which scales to 101.499999. Seven digits
    // turn that into 101.5, and the even neighbour 102 gives 1.02; rounding the binary number
    // directly would give 1.01.
    const std::string digits = Text::Of(scaled, std::same_as<T, float> ? "G7" : "G15");
    // Text that does not parse falls back to the scaled number. `nearbyint` follows the current
    // rounding mode, which is halves to even by default.
    return static_cast<float>(std::nearbyint(Text::ParseDouble(digits).value_or(scaled)) / scale);
}

// The application's identifier is lowered before the search, and the prefix may stand anywhere in
// it. Event names are matched with their case: `ERROR_x` stays out, `error_x` does not.
bool IsMirrored(std::string_view eventName) {
    const auto contains = [](std::string_view text, std::string_view part) { return text.find(part) != text.npos; };
    return contains(Text::Lower(std::string(Engine::Application::Identifier())),
                    BuildTools::BuildSetting::STUDIO_BUNDLE_PREFIX()) &&
           !contains(eventName, "ADFN_") && !contains(eventName, "ERROR_");
}

}  // namespace

void Log(AdFormat ad_format, const std::string& placement, const std::string& ad_unit_id, const std::string& network,
         const std::string& ad_placement, const std::string& waterfall, double revenue) {
    auto data = CollectBasicInfo<Model::IaaData>();
    data.idfa = DeviceInfoManager::GoogleAdId();
    data.ad_format = Engine::EnumName(ad_format);
    data.placement = placement;
    data.ad_unit_id = ad_unit_id;
    data.network = network;
    data.ad_placement = ad_placement;
    data.waterfall = waterfall;
    // Six decimals are kept, where a price keeps two: 0.0012345 scales to 1234.5 and becomes
    // 0.001234.
    data.revenue = RoundAsDecimal(revenue, 1e6);
    if (DeviceInfoManager::IsVaildBuildVersion()) Logger::Log(data);
}

void Log(ItemCategory category, const std::string& productId, float price) {
    auto data = CollectBasicInfo<Model::IapData>();
    data.count = User::PurchaseCount();
    data.category = Engine::EnumName(category);
    data.pid = productId;
    data.price = RoundAsDecimal(price, 100);
    if (DeviceInfoManager::IsVaildBuildVersion()) Logger::Log(data);
}

void Log(std::string_view eventName, const EventParameters& dic) {
    // Tested first, so an event that is not mirrored costs no collecting of basic data.
    if (!IsMirrored(eventName)) return;
    EventParameters record{{"event_name", std::string(eventName)}};
    const Engine::Json basics = Quillbarn::Util::StringExtensions::EncodeToJsonClass(CollectBasicInfo<Model::GaData>());
    // Relies on the encoder having written each basic value as text, numbers included.
    for (const auto& [key, text] : basics.items()) record[key] = text.get<std::string>();
    // Each pair is a copy, so renaming the key and moving the value leave `dic` untouched. A key
    // that is taken gets underscores until it is free: a caller's `event_name` lands under
    // `event_name_`, and the record's own entry survives.
    for (auto [key, value] : dic) {
        while (record.Contains(key)) key += '_';
        record[key] = std::move(value);
    }
    if (DeviceInfoManager::IsVaildBuildVersion()) Logger::Log(record);
}

void SetAbStatus(const std::string& abTestKey, const std::string& abTestValue) {
    // Key `speed` with value `2` gives the configuration `speed_2`. A later call replaces the
    // earlier test; the two are not joined.
    Engine::Global<AbTest>() = {"on", abTestKey + '_' + abTestValue};
}

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers::QbAnalyticHelper
