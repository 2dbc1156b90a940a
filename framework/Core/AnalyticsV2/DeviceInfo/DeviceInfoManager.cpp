#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInfoManager.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "engine/Core/Global.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Http.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/Guid.h"
#include "framework/Core/AnalyticsV2/RecordFile.h"
#include "framework/Util/Extensions/CollectionExtensions.h"

namespace Quillbarn::Analytics::DeviceInfo::DeviceInfoManager {
namespace {

namespace BuildSetting = BuildTools::BuildSetting;
namespace Http = Engine::Http;

constexpr std::string_view InfoFileName = "device_info.json";
constexpr std::string_view UnknownCountry = "Unknown";
constexpr std::size_t MaxReplyBytes = 1024;

struct DeviceInfoData {
    std::string countryCode;
    std::string deviceId;
    std::string operatingSystem;
    std::string googleAdId;
    std::string adjustId;
    ENGINE_RECORD(countryCode, deviceId, operatingSystem, googleAdId, adjustId)
};

using Field = std::string DeviceInfoData::*;

bool IsCountryCode(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return text.size() == 2 && std::ranges::all_of(text, isLetter);
}

class DeviceRecord {
public:
    void Initialize(std::function<void()> onInitialized) {
        lookup = {};
        if (FillGaps()) {
            if (onInitialized) onInitialized();
            return;
        }
        Http::Request request = Http::Request::Get(BuildSetting::GEOLOCATION_URL() + "/country");
        request.maxReplyBytes = MaxReplyBytes;
        request.caFile = BuildSetting::CA_FILE();
        lookup = std::jthread([this, request, _onInitialized = std::move(onInitialized)](const std::stop_token& stop) {
            const Http::Response response = Http::Send(request, stop);
            if (stop.stop_requested()) return;
            TakeCountry(response);
            if (_onInitialized) Engine::Guarded("device record callback", _onInitialized);
        });
    }

    std::string Get(Field field) const {
        const std::scoped_lock lock(mutex);
        return data.*field;
    }

    void Set(Field field, std::string_view value) {
        const std::scoped_lock lock(mutex);
        data.*field = value;
        file.Save(data);
    }

private:
    /// Whether the record is complete without a lookup.
    bool FillGaps() {
        const std::scoped_lock lock(mutex);
        if (data.deviceId.empty()) data.deviceId = NewGuid();
        if (data.operatingSystem.empty()) data.operatingSystem = Engine::Device::OperatingSystem();
        const bool known = IsCountryCode(data.countryCode);
        const bool canAsk = !BuildSetting::GEOLOCATION_URL().empty();
        if (!known && !canAsk) data.countryCode = UnknownCountry;
        file.Save(data);
        return known || !canAsk;
    }

    void TakeCountry(const Http::Response& response) {
        const std::string code(Engine::Text::Trim(response.body));
        if (!response.Ok() || !IsCountryCode(code)) {
            Engine::Log::Error("Error fetching country code: " +
                               (response.Ok() ? "The reply is no country code" : response.error));
            const std::scoped_lock lock(mutex);
            data.countryCode = UnknownCountry;
            return;
        }
        Set(&DeviceInfoData::countryCode, code);
        Engine::Log::Info("Country code fetched and saved: " + code);
    }

    mutable std::mutex mutex;
    RecordFile<DeviceInfoData> file{InfoFileName, "device info", Engine::LogLevel::Error};
    // Loaded before any setter can run, or an early save would wipe the stored values.
    DeviceInfoData data = file.Load().value_or(DeviceInfoData());
    std::jthread lookup;  // last, so that it is joined before the rest is destroyed
};

DeviceRecord& Record() {
    return Engine::Global<DeviceRecord>();
}

}  // namespace

void Initialize(std::function<void()> onInitialized) {
    Record().Initialize(std::move(onInitialized));
}

void SetGoogleAdId(const std::string& googleAdId) {
    Record().Set(&DeviceInfoData::googleAdId, googleAdId);
}

void SetAdjustId(const std::string& adId) {
    if (!Util::CollectionExtensions::IsNullOrEmpty(adId)) Record().Set(&DeviceInfoData::adjustId, adId);
}

std::string CountryCode() {
    return Record().Get(&DeviceInfoData::countryCode);
}

std::string DeviceId() {
    return Record().Get(&DeviceInfoData::deviceId);
}

std::string OperatingSystem() {
    return Record().Get(&DeviceInfoData::operatingSystem);
}

std::string GoogleAdId() {
    return Record().Get(&DeviceInfoData::googleAdId);
}

std::string AdjustId() {
    return Record().Get(&DeviceInfoData::adjustId);
}

std::string BuildVersion() {
    return Engine::Application::Version();
}

bool IsVaildBuildVersion() {
    if (BuildSetting::IS_DEV()) return true;
    const std::string version = BuildVersion();
    const auto parts = Engine::Text::Split(version, '.');
    return parts.size() == 3 && parts[1] == "0" && parts[2] == "0";
}

}  // namespace Quillbarn::Analytics::DeviceInfo::DeviceInfoManager
