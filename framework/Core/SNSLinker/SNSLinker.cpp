/*
 * Opens a channel's page and tells the reward for a follow, joining the Channels table with remote
 * configuration. The switch and the links are read on first use and then kept in global state,
 * whereas a reward is looked up on each call. The first use must therefore come after the
 * configuration has arrived, or the defaults stay for the run.
 */
#include "framework/Core/SNSLinker/SNSLinker.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/OrderedMap.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Links.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"

namespace Quillbarn::Core::SNSLinker {

using namespace Engine;
using namespace LaunchOps::Util::StringExtension;
using Statics::RemoteConfig;

namespace {

struct Channel {
    ESNSType type;
    std::string_view linkKey;
    std::string_view rewardKey;
    std::string_view defaultLink;
};

// One row for each ESNSType; a type without a row would have no page and a reward of 0.
constexpr Channel Channels[] = {
    {ESNSType::Instagram, RemoteConfig::SNS_A_I, RemoteConfig::SNS_A_I_RA, "https://example.com/quillbarn/photos"},
    {ESNSType::TikTok, RemoteConfig::SNS_A_T, RemoteConfig::SNS_A_T_RA, "https://example.com/quillbarn/clips"},
    {ESNSType::Youtube, RemoteConfig::SNS_A_Y, RemoteConfig::SNS_A_Y_RA, "https://example.com/quillbarn/videos"}};

struct State {
    std::optional<bool> enabled;
    OrderedMap<ESNSType, std::string> links;
};

void MakeUrls(OrderedMap<ESNSType, std::string>& links) {
    for (const Channel& channel : Channels) {
        const std::string configured = RemoteConfigToString(channel.linkKey);
        // An empty setting falls back to the built-in link, so each channel gets an entry and the
        // map is filled once.
        links[channel.type] = configured.empty() ? channel.defaultLink : configured;
    }
}

}  // namespace

bool Enabled() {
    std::optional<bool>& enabled = Global<State>().enabled;
    if (!enabled) {
        const auto* row = Statics::DataBase::Get<RemoteConfig>(KEY_ENABLED);
        // No row or "1" means on; "0", "true" or an empty value means off.
        enabled = !row || row->value == "1";
    }
    return *enabled;
}

bool TryOpenSNS(ESNSType type) {
    auto& links = Global<State>().links;
    if (links.IsEmpty()) MakeUrls(links);
    if (const std::string* link = links.Find(type)) return Links::Open(*link);

    Log::Warning(Text::Format("[Quillbarn.SNSLinker.TryOpenSNS] Not found {0} url.", type));
    return false;
}

int GetRewardAmount(ESNSType type) {
    const Channel* channel = std::ranges::find(Channels, type, &Channel::type);
    // A configured -5 counts as 0.
    return channel != std::end(Channels) ? std::max(RemoteConfigToInt(channel->rewardKey), 0) : 0;
}

}  // namespace Quillbarn::Core::SNSLinker
