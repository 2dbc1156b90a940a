/*
 * Runs a map from start to end: records and subscriptions come at creation, bought unlocks and the
 * first reports in the first frame. After that, two countdowns drive regular saves and reward
 * pick-ups. The game also saves on pausing, quitting and leaving the scene.
 */
#include "game/Managers/GameManager.h"

#include "engine/Core/Random.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/Vibration.h"
#include "engine/Scene/Templates.h"
#include "engine/UI/Label.h"
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "game/Buildings/FoodCart.h"
#include "game/Component/Item/ItemBase.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/OptionManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/View/UIViewMain.h"
#include "game/Unlockable/Unlockable.h"
#include "game/Unlockable/UnlockableBuyer.h"
#include "game/Utils/Countdown.h"

using namespace Engine;
using namespace Quillbarn::LaunchOps;

ENGINE_COMPONENT(GameManager)

namespace {

void Vibrate(int milliseconds) {
    // These calls are static and may come when there is no option manager, which counts as
    // vibration off.
    const auto options = OptionManager::Instance();
    if (options && options->IsOnVibrate()) Vibration::Vibrate(milliseconds);
}

}  // namespace

void GameManager::OnCreate() {
    // Must come before ReportFirstVisit, which builds its key from this name.
    mapID = Scenes::ActiveName();
    LoadRecords();
    ReportFirstVisit();
    Vibration::Init();
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &GameManager::RefreshTutorial);
    Scenes::OnLeaving().Subscribe(this, &GameManager::SaveGameData);
    StartRoutine(RefreshTutorialDeferred());
}

void GameManager::OnFirstFrame() {
    // Brings the steps already bought back into the scene, before the pads are refreshed.
    for (int step = 0; step < UnlockCount(); ++step) unlockableItems[step].unlockable->Unlock(false);
    RefreshUnlockableBuyer();
    CheckUnlockNextMap();
    AdjustMoney(0);
    AdjustGem(0);
    OnChangeLevelPass.Raise(true);
    TellStoryOnce();
    ScheduleItems();
    ReportStageStart();
}

void GameManager::OnFrame() {
    if (CountDown(saveTimer, saveInterval)) SaveGameData();
    if (CountDown(itemSpawnTimer, itemSpawnInterval)) SpawnItem();
}

void GameManager::OnPause(bool) {
    // Saves on pausing and on resuming alike, since the argument is ignored.
    SaveGameData();
}

void GameManager::OnQuit() {
    SaveGameData();
}

void GameManager::SettingPlayer(PlayerController& value) {
    player = value;
}

void GameManager::ReportFirstVisit() const {
    const std::string key = "Has_visited_" + mapID;
    // The key contains the map's name, so each map reports its first visit separately.
    if (Prefs::HasKey(key)) return;
    Prefs::SetInt(key, 1);
    Analytics::AnalyticsHelper::SendFunnel_Open(mapID + "_first");
}

void GameManager::ReportStageStart() const {
    constexpr std::string_view Prefix = "Map_";
    if (!mapID.starts_with(Prefix)) return;
    // "Map_3" reports stage 3; a name with no number after the prefix reports nothing.
    if (const auto stage = Text::ParseInt(mapID.substr(Prefix.size()))) {
        Analytics::AnalyticsHelper::SendStage_Start(*stage);
    }
}

void GameManager::TellStoryOnce() {
    if (Prefs::GetInt("story_01") != 0) return;
    UIManager::Instance()->UIViewMain().OpenPopupNarrative(1, [] {
        // Stored in the callback, so a game closed before that tells the story again.
        Prefs::SetInt("story_01", 1);
        Prefs::Save();
    });
}

void GameManager::ScheduleItems() {
    const bool hasTakenOne = Prefs::GetInt("is_first_rv_item") != 0;
    itemSpawnIndex = hasTakenOne ? Random().Between(0, 2) : static_cast<int>(ItemType::MoveSpeed);
    const int interval = Util::StringExtension::RemoteConfigToInt(Quillbarn::Statics::RemoteConfig::AB_RV_INTERVAL);
    // Zero or a negative value keeps the default of 200 seconds.
    if (interval > 0) itemSpawnInterval = static_cast<float>(interval);
}

void GameManager::SpawnItem() {
    // Also guards the remainders below against division by zero.
    if (itemSpawnPoint.empty()) return;
    const auto count = static_cast<int>(itemSpawnPoint.size());
    const Vec3 position = itemSpawnPoint[itemSpawnPointIndex++ % count]->Position();
    // The kind wraps at the number of points, as the position does. With three points and a start
    // at kind 1, the pick-ups are kind 1 at point 0, kind 2 at point 1 and kind 0 at point 2.
    Instantiate(*itemPrefab).Spawn(static_cast<ItemType>(itemSpawnIndex++ % count), position);
}

void GameManager::VibrateSoft() {
    Vibrate(3);
}

void GameManager::VibrateNormal() {
    Vibrate(10);
}

void GameManager::VibrateShake() {
    Vibrate(15);
}

void GameManager::VibrateHard() {
    Vibrate(50);
}
