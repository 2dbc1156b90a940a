/*
 * Starts the mediation service and holds what the ad formats share: error conversion, revenue
 * reports and log lines. Init sets the key and starts the service; its completion callback then
 * sets up the formats one after another, so loading begins once the service is ready. From there
 * the service's events drive the adapter.
 */
#include "framework/Ads/Adopter/MediationAdapter.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Prefs.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"
#include "framework/Core/AnalyticsV2/Handlers/QbAnalyticHelper.h"
#include "services/Service.h"

namespace Quillbarn::Ads::Adapter {

using namespace Core::AnalyticsV2;
namespace BuildSetting = BuildTools::BuildSetting;
using Engine::Text::Format;

// The printer gets its own copy of its name, but the variant's name stays a view, so its text must
// outlive the adapter.
MediationAdapter::MediationAdapter(const Variant& variant)
    : variant(variant), _logPrinter(std::string(variant.printerName), "#afeeee") {}

Services::AdMediation& MediationAdapter::Sdk() {
    return Services::Get<Services::AdMediation>();
}

void MediationAdapter::Init() {
    // The flag is set before the start, so a second call does nothing even while the service is
    // still starting.
    if (std::exchange(_isInitialized, true)) return;
    Log("Init", "initialising the SDK");
    Sdk().SetSdkKey(BuildSetting::MEDIATION_KEY());
    InitializeSdk();
    if (BuildSetting::IS_DEV()) Sdk().SetVerboseLogging(true);
}

// An override has to call this version to get the formats set up, since OnSdkInitialized is
// private. The callback holds this, so the adapter must live until it has run.
void MediationAdapter::InitializeSdk() {
    Sdk().Initialize([this] { OnSdkInitialized(); });
}

void MediationAdapter::OnSdkInitialized() {
    Log("Init", "the SDK is initialised");
    Sdk().SetUserConsent(true);
    Sdk().SetDoNotSell(false);
    InitializeInterstitial();
    InitializeRewardedVideo();
    InitializeBanner();
    InitializeMREC();

    // While SDK_TEST reads 0, a development build stores 1 and opens the debugger, so later starts
    // skip it.
    if (BuildSetting::IS_DEV() && Engine::Prefs::GetInt("SDK_TEST") == 0) {
        Engine::Prefs::SetInt("SDK_TEST", 1);
        Sdk().ShowMediationDebugger();
    }
}

void MediationAdapter::OnApplicationPause(bool pauseStatus) {
    // The callback is set while a rewarded request is pending, which includes the wait for an ad
    // and the short delay after closing.
    if (_rewardedVideoCallback) AnalyticsSender::OnApplicationPause(pauseStatus, _rewardedPlacement);
}

ErrorInfo MediationAdapter::ErrorOf(const AdError& error) const {
    return {EErrorFromType::MaxSdk, error.code, variant.reportsErrorText ? error.message : ""};
}

void MediationAdapter::ReportRevenue(Services::AdFormat format, const AdInfo& ad) {
    namespace Mirror = Handlers::QbAnalyticHelper;
    const RevenuePaidInfo info{ad.networkName, ad.adUnitId, ad.placement, ad.networkPlacement, ad.revenue};
    if (format == Services::AdFormat::Banner) return AnalyticsSender::AdsBannerEvent().RevenuePaid(ad.adUnitId, info);

    // Any format other than Banner and Rewarded is booked as an interstitial, so a new one needs
    // its own branch.
    const bool rewarded = format == Services::AdFormat::Rewarded;
    auto& events = rewarded ? AnalyticsSender::AdsRewardedVideoEvent() : AnalyticsSender::AdsInterstitialEvent();
    events.RevenuePaid(ad.adUnitId, info);
    Mirror::Log(rewarded ? Mirror::AdFormat::reward : Mirror::AdFormat::interstitial, ad.placement, ad.adUnitId,
                ad.networkName, ad.networkPlacement, ad.waterfallName.value_or(""), ad.revenue);
}

void MediationAdapter::Log(std::string_view function, std::string_view text, std::string_view prefix) const {
    Engine::Log::Info(Format("[{0}{1}.{2}] {3}", prefix, variant.name, function, text));
}

void MediationAdapter::Log(std::string_view function, const AdError& error) const {
    Log(function, Format("errorCode: {0},  errorMsg: {1}", error.name, error.message));
}

}  // namespace Quillbarn::Ads::Adapter
