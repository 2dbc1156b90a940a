/*
 * Creates, shows and hides the two view formats, the banner and the MREC. The banner is made on
 * demand and destroyed when hidden; _bannerShow remembers that it is wanted, so a later loaded
 * event can put it on screen. The MREC is created once during setup, and showing or hiding it only
 * switches its visibility, which is possible after its first ad has loaded.
 */
#include "engine/Core/Text.h"
#include "framework/Ads/Adopter/MediationAdapter.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/AnalyticsSender.h"

namespace Quillbarn::Ads::Adapter {
namespace {

using Core::AnalyticsV2::AnalyticsSender::AdsBannerEvent;
using Engine::Text::Format;
using Services::AdViewPosition;
using enum Services::AdFormat;

std::string BannerAdUnitId() {
    return BuildTools::BuildSetting::BANNER_AD_ID();
}

std::string MRECAdUnitId() {
    return BuildTools::BuildSetting::MREC_AD_ID();
}

AdViewPosition ViewPositionOf(AdManager::BannerPosiiton position) {
    using enum AdManager::BannerPosiiton;
    switch (position) {
        case TOP: return AdViewPosition::TopCenter;
        case TOP_LEFT: return AdViewPosition::TopLeft;
        case TOP_RIGHT: return AdViewPosition::TopRight;
        case BOTTOM_LEFT: return AdViewPosition::BottomLeft;
        case BOTTOM_RIGHT: return AdViewPosition::BottomRight;
        // A position without a case of its own ends up at the bottom centre.
        default: return AdViewPosition::BottomCenter;
    }
}

}  // namespace

void MediationAdapter::InitializeBanner() {
    const auto clicked = [this](const AdInfo& ad) {
        Log("BannerAdClickedEvent", "network: " + ad.networkName);
        AdsBannerEvent().Click(ad.adUnitId);
    };
    // No load starts here; the view is created when LoadBanner or ShowBanner asks for it.
    Sdk().SetCallbacks(Banner,
                       {.loaded = [this](const AdInfo&) { BannerAdLoadedEvent(); },
                        .loadFailed = [this](const AdInfo&, const AdError& error) { BannerAdLoadFailedEvent(error); },
                        .clicked = clicked,
                        .revenuePaid = std::bind_front(ReportRevenue, Banner)});
}

void MediationAdapter::LoadBanner(BannerPosiiton position) {
    Log("LoadBanner", "BEGIN.");
    if (BannerAdUnitId().empty()) return Log("LoadBanner", "STOP. banner ad unit id is null or empty.");
    // The position given by a second call is dropped here, so HideBanner must come first to move
    // the banner.
    if (_bannerLoaded) return Log("LoadBanner", "BEGIN. already loaded banner.");
    _bannerPosition = position;
    Log("LoadBanner", "PROC. loading " + BannerAdUnitId());
    CreateMaxBanner();
    Log("LoadBanner", "END.");
}

void MediationAdapter::CreateMaxBanner() {
    Log("CreateMaxBanner", "BEGIN.");
    const AdViewPosition position = ViewPositionOf(_bannerPosition);
    Log("CreateMaxBanner", Format("PROC. banner pos: {0}", position));
    Sdk().CreateView(Banner, BannerAdUnitId(), position);
    // The banner counts as loaded once its view exists, before an ad has arrived. This also ends
    // the recursion with ShowBanner: a show without a view reserves itself and comes here through
    // LoadBanner, the reservation is cleared, and the second ShowBanner finds the view and goes on
    // to ShowMaxBanner.
    _bannerLoaded = true;
    if (std::exchange(_bannerReservedShow, false)) ShowBanner();
    Log("CreateMaxBanner", "END.");
}

void MediationAdapter::ShowBanner() {
    Log("ShowBanner", "BEGIN", "QB.");
    // Set even when there is no view yet, because BannerAdLoadedEvent reads it to decide whether
    // to show.
    _bannerShow = true;
    if (_bannerLoaded) {
        Log("ShowBanner", "is loaded banner", "QB.");
        ShowMaxBanner();
    } else {
        Log("ShowBanner", "is not loaded banner", "QB.");
        _bannerReservedShow = true;
        // Uses the position of the last accepted LoadBanner, or TOP if there was none.
        LoadBanner(_bannerPosition);
    }
    Log("ShowBanner", "END", "QB.");
}

void MediationAdapter::ShowMaxBanner() {
    Sdk().SetViewBackground(Banner, BannerAdUnitId(), Engine::Colors::Black);
    Sdk().ShowView(Banner, BannerAdUnitId());
}

void MediationAdapter::HideBanner() {
    Log("HideBanner", "BEGIN", "QB.");
    // With _bannerShow cleared, a loaded event that comes late does not put the banner back on
    // screen. With _bannerLoaded cleared, LoadBanner accepts a new position.
    _bannerReservedShow = _bannerLoaded = _bannerShow = false;
    Sdk().HideView(Banner, BannerAdUnitId());
    Sdk().DestroyView(Banner, BannerAdUnitId());
    Log("HideBanner", "END", "QB.");
}

void MediationAdapter::BannerAdLoadedEvent() {
    auto& printer = _logPrinter.GetFuncPrinter("BannerAdLoadedEvent");
    printer.Begin();
    _bannerLoaded = true;
    Log("BannerAdLoadedEvent", Format("wanted on screen: {0}", _bannerShow));
    // Each loaded event that finds the banner wanted reports one more Show, so the count follows
    // the ads and not the calls to ShowBanner.
    if (_bannerShow) {
        AdsBannerEvent().Show(BannerAdUnitId());
        ShowMaxBanner();
    }
    printer.End();
}

void MediationAdapter::BannerAdLoadFailedEvent(const AdError& error) {
    auto& printer = _logPrinter.GetFuncPrinter("BannerAdLoadFailedEvent");
    printer.Begin();
    _bannerLoaded = false;
    Log("BannerAdLoadFailedEvent", error);
    printer.End();
}

void MediationAdapter::InitializeMREC() {
    auto& printer = _logPrinter.GetFuncPrinter("InitializeMREC");
    printer.Begin();
    if (_isInitedMREC) return printer.End("Already initialized");
    if (MRECAdUnitId().empty()) return printer.End("MREC Uint id is null or empty.");
    // Set only past both checks, so without an ad unit IsMRECReady stays false, and ShowMREC and
    // HideMREC stop early.
    _isInitedMREC = true;
    Sdk().CreateView(Rectangle, MRECAdUnitId(), AdViewPosition::BottomCenter);
    Sdk().SetCallbacks(Rectangle, MRECCallbacks());
    printer.End();
}

// The helper runs a step between the printer's Begin and End; an event given no step is only
// traced. The function name is kept as a pointer, so it must be a string literal or live as long
// as the callbacks.
Services::AdCallbacks MediationAdapter::MRECCallbacks() {
    const auto logged = [this](
                            const char* function, std::function<void()> step = [] {}) {
        return [this, function, step](const AdInfo& ad) {
            auto& printer = _logPrinter.GetFuncPrinter(function);
            printer.Begin("adUnitId: " + ad.adUnitId);
            step();
            printer.End();
        };
    };
    const auto loadFailed = [this](const AdInfo& ad, const AdError& error) {
        auto& printer = _logPrinter.GetFuncPrinter("OnMRecAdLoadFailedEvent");
        printer.Begin(Format("adUnitId: {0},  errorCode: {1},  errorMsg: {2}", ad.adUnitId, error.name, error.message));
        Sdk().Load(Rectangle, MRECAdUnitId());
        printer.End();
    };
    // The flag stays true from the first loaded event on. A later failed load does not clear it,
    // so IsMRECReady keeps its answer.
    return {.loaded = logged("OnMRecAdLoadedEvent", [this] { _isLoadedMREC = true; }),
            .loadFailed = loadFailed,
            .clicked = logged("OnMRecAdClickedEvent"),
            .revenuePaid = logged("OnMRecAdRevenuePaidEvent"),
            .expanded = logged("OnMRecAdExpandedEvent"),
            .collapsed = logged("OnMRecAdCollapsedEvent")};
}

void MediationAdapter::ShowMREC() {
    auto& printer = _logPrinter.GetFuncPrinter("ShowMREC");
    printer.Begin();
    if (!IsMRECReady()) return printer.Stop("is not ready.");
    // Tests and sets in one step: a second call with no HideMREC between finds true and stops, so
    // the service is not asked twice.
    if (std::exchange(_isShowingMREC, true)) return printer.Stop("Already showing.");
    Sdk().ShowView(Rectangle, MRECAdUnitId());
    printer.End();
}

// The view is kept, unlike the banner's, so a later ShowMREC needs neither a new view nor a new
// load.
void MediationAdapter::HideMREC() {
    auto& printer = _logPrinter.GetFuncPrinter("HideMREC");
    printer.Begin();
    if (!IsMRECReady()) return printer.Stop("is not ready.");
    if (!std::exchange(_isShowingMREC, false)) return printer.Stop("is not showing");
    Sdk().HideView(Rectangle, MRECAdUnitId());
    printer.End();
}

}  // namespace Quillbarn::Ads::Adapter
