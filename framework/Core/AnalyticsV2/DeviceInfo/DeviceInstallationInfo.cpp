#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInstallationInfo.h"

#include <algorithm>
#include <mutex>

#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "framework/Core/AnalyticsV2/RecordFile.h"

namespace Quillbarn::Analytics::DeviceInfo::DeviceInstallationInfo {
namespace {

using Engine::DateTime;

constexpr std::string_view InfoFileName = "device_installation_info.json";

struct DeviceInstallationInfoData {
    std::string userAcquisitionChannel;
    std::string userCampaign;
    std::string installationDate;
    std::vector<std::string> accessedDates;
    ENGINE_RECORD(userAcquisitionChannel, userCampaign, installationDate, accessedDates)

    void Validate(const Engine::FieldReader& in) {
        const auto date = DateTime::Parse(installationDate, DateTime::RoundTrip);
        if (!date) in.Fail("installationDate is no date");
        installationDate = date->ToUtc().ToString(DateTime::RoundTrip);
        for (const std::string& day : std::exchange(accessedDates, {})) AddAccessedDate(day);
        if (userCampaign.empty()) SplitCombinedChannel();
    }

    /// Whether the day is new.
    bool AddAccessedDate(const std::string& day) {
        if (std::ranges::count(accessedDates, day) > 0) return false;
        accessedDates.push_back(day);
        return true;
    }

    /// Older records keep the campaign inside the channel, as in "Search Net brand_kw". It starts at the first later
    /// word that has something after an underscore.
    void SplitCombinedChannel() {
        constexpr std::string_view Blanks = " \t\r\n";
        const std::string text = userAcquisitionChannel;
        for (size_t gap = text.find_first_of(Blanks, 1); gap != text.npos;) {
            const size_t start = text.find_first_not_of(Blanks, gap);
            if (start == text.npos) return;
            const size_t end = text.find_first_of(Blanks, start);
            const size_t underscore = text.find('_', start);
            if (underscore < std::min(end, text.size()) - 1) {
                userAcquisitionChannel = text.substr(0, gap);
                userCampaign = text.substr(start);
                return;
            }
            gap = end;
        }
    }
};

struct InstallRecord {
    InstallRecord() {
        if (auto stored = file.Load()) {
            data = std::move(*stored);
            return;
        }
        data.installationDate = Engine::Time::Utc().ToString(DateTime::RoundTrip);
        file.Save(data);
    }

    std::mutex mutex;
    RecordFile<DeviceInstallationInfoData> file{InfoFileName, "device installation info", Engine::LogLevel::Error};
    DeviceInstallationInfoData data;
};

DeviceInstallationInfoData Data() {
    auto& record = Engine::Global<InstallRecord>();
    const std::scoped_lock lock(record.mutex);
    return record.data;
}

/// `change` returns whether there is something to save.
void Update(const auto& change) {
    auto& record = Engine::Global<InstallRecord>();
    const std::scoped_lock lock(record.mutex);
    if (change(record.data)) record.file.Save(record.data);
}

}  // namespace

void RecordAccessDate() {
    Update([](DeviceInstallationInfoData& data) {
        return data.AddAccessedDate(Engine::Time::Utc().ToString(DateTime::IsoDate));
    });
}

void SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign) {
    Update([&](DeviceInstallationInfoData& data) {
        const bool takesChannel = data.userAcquisitionChannel.empty() || data.userAcquisitionChannel == "Unknown";
        const bool takesCampaign = data.userCampaign.empty();
        if (takesChannel) data.userAcquisitionChannel = channel;
        if (takesCampaign) data.userCampaign = campaign;
        return takesChannel || takesCampaign;
    });
}

int GetDaysSinceInstallation() {
    return (Engine::Time::Utc().Date() - InstallationDate().Date()).Days();
}

int GetActiveDaysCount() {
    return static_cast<int>(Data().accessedDates.size()) - 1;
}

DateTime InstallationDate() {
    return DateTime::Parse(Data().installationDate, DateTime::RoundTrip).value();
}

std::string UserAcquisitionChannel() {
    return Data().userAcquisitionChannel;
}

std::string UserAcquisitionCampaign() {
    return Data().userCampaign;
}

}  // namespace Quillbarn::Analytics::DeviceInfo::DeviceInstallationInfo
