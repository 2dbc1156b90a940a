#pragma once

#include <functional>
#include <string>

/// What the studio's records say about this device, kept in the data folder. After `Initialize`, safe on any thread.
namespace Quillbarn::Analytics::DeviceInfo::DeviceInfoManager {

/// Loads the record and fills its gaps. `onInitialized` runs once the country is settled: inside this call, or on
/// the thread that looked the country up.
void Initialize(std::function<void()> onInitialized);

void SetGoogleAdId(const std::string& googleAdId);
/// Ignores an empty id.
void SetAdjustId(const std::string& adId);

/// Two letters, or "Unknown".
std::string CountryCode();
/// Random, made once per installation.
std::string DeviceId();
std::string OperatingSystem();
std::string GoogleAdId();
std::string AdjustId();
std::string BuildVersion();

/// Whether this build reports to the studio: a development build, or a release whose version is N.0.0.
bool IsVaildBuildVersion();

}  // namespace Quillbarn::Analytics::DeviceInfo::DeviceInfoManager
