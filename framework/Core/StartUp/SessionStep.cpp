/*
 * Brings up the session and device records at start-up. The session tracker and the access date
 * come first, then the device information, which reports its completion through a shared flag. In
 * a development build a coroutine waits for that flag and logs the figures, while start-up goes
 * on.
 */
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInfoManager.h"
#include "framework/Core/AnalyticsV2/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/Core/AnalyticsV2/Session/SessionTimeTracker.h"
#include "framework/Core/App.h"
#include "framework/Core/StartUp/StartUp.h"
#include "framework/Core/StartUp/StartUpState.h"

namespace Quillbarn::Core::StartUp {

using namespace Engine;
using namespace Analytics::DeviceInfo;
using namespace Analytics::Session;

namespace {

/// The device record may be completed on the country lookup's thread, so the print-out waits for it on this one.
Routine PrintRecordsOnce(SharedFlag complete) {
    // There is no time limit here. If completion is never reported, nothing is printed, but only
    // this coroutine waits.
    co_await Until([&] { return complete->load(); });
    const auto print = [](std::string_view format, const auto& value) { Log::Info(Text::Format(format, value)); };
    print("기기 설치일 출력 : {0}", DeviceInstallationInfo::InstallationDate().ToString());
    print("국가 코드 : {0}", DeviceInfoManager::CountryCode());
    print("유저 유입 채널 출력 : {0}", DeviceInstallationInfo::UserAcquisitionChannel());
    print("가입 기준 경과일수 출력 : {0}", DeviceInstallationInfo::GetDaysSinceInstallation());
    print("접속한 날짜 수 출력 : {0}", DeviceInstallationInfo::GetActiveDaysCount());
    print("세션 카운트 출력 : {0}", SessionTimeTracker::GetSessionCount());
    print("누적 플레이 타임 출력 : {0}", SessionTimeTracker::GetTotalPlayTimeSeconds());
    print("오늘 플레이 타임 출력 : {0}", SessionTimeTracker::GetTodayPlayTimeSeconds());
    print("누적 유저 플레이 타임 출력 : {0}", SessionTimeTracker::GetUserTotalPlayTimeSeconds());
}

}  // namespace

void InitSessionManager() {
    SessionTimeTracker::Initialize();
    DeviceInstallationInfo::RecordAccessDate();
    // The flag stays set, so it does not matter whether the callback runs inside `Initialize` or
    // long afterwards: the print-out starts later and still sees it.
    const SharedFlag complete = NewFlag();
    DeviceInfoManager::Initialize([complete] { *complete = true; });
    if (BuildTools::BuildSetting::IS_DEV()) App::Coroutine(PrintRecordsOnce(complete));
}

}  // namespace Quillbarn::Core::StartUp
