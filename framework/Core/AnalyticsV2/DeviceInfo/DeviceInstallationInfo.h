#pragma once

#include <string>

#include "engine/Core/DateTime.h"

/// When the app was installed, on which days it was started and what brought the player. The record is loaded from
/// the data folder on first use; its dates are UTC. After that first use on the main thread, safe on any.
namespace Quillbarn::Analytics::DeviceInfo::DeviceInstallationInfo {

void RecordAccessDate();
/// Keeps the first channel other than "Unknown", and the first campaign.
void SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign);

/// Both are 0 on the first day.
int GetDaysSinceInstallation();
int GetActiveDaysCount();

Engine::DateTime InstallationDate();
std::string UserAcquisitionChannel();
std::string UserAcquisitionCampaign();

}  // namespace Quillbarn::Analytics::DeviceInfo::DeviceInstallationInfo
