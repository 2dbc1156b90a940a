/*
 * Starts the attribution service from an object in the scene and passes its findings to the device
 * records. `InitAdjust` creates the object, and the component on it starts the service with
 * settings that depend on the kind of build. Later reports come back through a callback that first
 * checks that the component is still alive. Without an app key nothing is created.
 */
#include "engine/Core/Text.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInfoManager.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/Core/StartUp/StartUp.h"
#include "services/Analytics/Attribution.h"
#include "services/Service.h"

namespace Quillbarn::Core::StartUp {

using namespace Engine;
using namespace BuildTools;
using namespace Analytics::DeviceInfo;
using Services::Attribution;

namespace {

constexpr const char* NoChannel = "Unattributed";

/// "(1, 2, 3, 4, 5)", with or without the brackets and blanks.
std::optional<std::array<std::int64_t, 5>> ParseAppSecret(std::string text) {
    // Blanks go everywhere, also inside a number: "(1, 2 2, 3, 4, 5)" becomes "1,22,3,4,5" and
    // gives 1, 22, 3, 4 and 5. Four parts, or one that is not a number, give no secret at all.
    std::erase_if(text, [](char unit) { return unit == ' ' || unit == '(' || unit == ')'; });
    const std::vector<std::string_view> parts = Text::Split(text, ',');
    std::array<std::int64_t, 5> secret{};
    if (parts.size() != secret.size()) return std::nullopt;
    for (size_t index = 0; index < secret.size(); ++index) {
        const std::optional<std::int64_t> number = Text::ParseLong(parts[index]);
        if (!number) return std::nullopt;
        secret[index] = *number;
    }
    return secret;
}

void OnAdjustAttributionChanged(const Attribution::Source& source) {
    DeviceInfoManager::SetAdjustId(source.id);
    // The network counts only together with a campaign. A source with a network but an empty
    // campaign is recorded as "Unattributed", as is one with a campaign but no network.
    const std::string channel = source.campaign.empty() ? NoChannel : source.network.value_or(NoChannel);
    DeviceInstallationInfo::SetUserAcquisitionChannel(channel, source.campaign);
}

}  // namespace

/// The attribution service's place in the scene. It starts the service, whose reports are heard while it lives.
class AttributionHost : public Component {
private:
    void OnCreate() override {
        const bool isDev = BuildSetting::IS_DEV();
        Attribution& service = Services::Get<Attribution>();
        service.Start({.appToken = BuildSetting::ADJUST_KEY(),
                       .environment = isDev ? Attribution::Environment::Sandbox : Attribution::Environment::Production,
                       .logLevel = isDev ? Attribution::LogLevel::Info : Attribution::LogLevel::Error,
                       .sendInBackground = true,
                       .appSecret = ParseAppSecret(BuildSetting::ADJUST_SECRET()),
                       .onAttributionChanged = [host = Owner(this)](const Attribution::Source& source) {
                           if (host.IsAlive()) OnAdjustAttributionChanged(source);
                       }});
        service.RequestAdvertisingId(DeviceInfoManager::SetGoogleAdId);
    }
};

ENGINE_COMPONENT(AttributionHost)

void InitAdjust() {
    Say("Proc ADJUST. Begin");
    if (BuildSetting::ADJUST_KEY().empty()) return;
    Object& host = Object::Create("Adjust");
    host.SetKept(true);
    host.AddComponent<AttributionHost>();
    Say("Proc ADJUST. End");
}

}  // namespace Quillbarn::Core::StartUp
