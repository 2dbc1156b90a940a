/*
 * Feeds arbitrary bytes to the readers of preferences, profiles, scenes, static tables and YAML.
 * Target::Run builds a runtime on the given data folder, with a fixed seed and a simulated clock
 * so that an input behaves alike each time, and calls one reader. Input may be refused, but an
 * exception that escapes the reader is a fault. The readers of preferences and profiles also let
 * the game save and then read its own records back.
 */
#include "tools/fuzz/Targets.h"

#include <stdexcept>

#include "app/Boot.h"
#include "engine/Assets/Assets.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Prefs.h"
#include "engine/Scene/Scenes.h"
#include "framework/Core/FileSaveUtil.h"
#include "framework/Core/SimpleYaml/SimpleYaml.h"
#include "framework/Core/User.h"
#include "framework/Core/UserData.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Helper.h"
#include "framework/Statics/Model/Locale.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "framework/Statics/Parser.h"
#include "game/Common/SaveSystem.h"
#include "game/Managers/GameManager.h"
#include "game/UI/Popup/UIPopupBase.h"

namespace Fuzz {

using namespace Engine;
using namespace Quillbarn;

namespace {

/// The smallest map that has every manager and screen.
constexpr const char* Map = "Map_09";
constexpr float FrameTime = 0.1f;

// No reader catches this exception, so it leaves Target::Run.
void Require(bool holds, const std::string& fault) {
    if (!holds) throw std::logic_error(fault);
}

void PlayMap(Runtime& runtime) {
    Boot::StartAt(Boot::Game::Street, Map);
    // At 0.1 seconds a frame, the map has a minute of game time to come up.
    for (int frame = 0; frame < 600 && Scenes::ActiveName() != Map; ++frame) runtime.Frame(FrameTime);
    Require(Scenes::ActiveName() == Map, "the map did not come up");
    runtime.Frame(FrameTime);

    GameManager& game = *GameManager::Instance();
    // The records may come with a finished chain, so a step is bought only while one is left.
    if (!game.IsChainComplete()) game.BuyUnlockable();
    for (const StatType stat : EnumValues<StatType>()) game.UpgradeStat(stat);
    for (const auto& popup : Scenes::FindAll<UIPopupBase>(Search::IncludeInactive)) {
        // The others are about something, which has to be chosen first.
        for (const char* name : {"DailyReward", "Inventory", "Option", "Pass", "Upgrade", "WorldMap"}) {
            if (popup->Kind().name.ends_with(name)) popup->Open();
        }
    }
    // The popups just opened get a few frames to run with the stored values.
    for (int frame = 0; frame < 3; ++frame) runtime.Frame(FrameTime);
}

/// Starting the map is slow, and pointless where it would start from new records.
bool HasSoundRecords() {
    using Pebblewick::Tinderfall::SaveSystem;
    // The loads are judged by the log: a record that cannot be read raises the error count. The
    // key is checked as well, because input without a record for the map would start a new game.
    const int errors = Log::ErrorCount();
    SaveSystem::LoadData<SceneData>(Map);
    SaveSystem::LoadData<PlayerData>(std::string("PlayerData") + Map);
    SaveSystem::LoadData<PassData>("LevelPassData");
    SaveSystem::LoadData<WorldMapData>("WorldMapData");
    SaveSystem::LoadData<InventoryData>("InventoryData");
    return Prefs::HasKey(Map) && Log::ErrorCount() == errors;
}

void ReadPreferences(Runtime& runtime, std::string_view input) {
    // The runtime has already started, so the input replaces the file and is then loaded by hand.
    Files::WriteOrThrow(DataFolder::PathOf("prefs.json"), input);
    Prefs::Load();
    if (!HasSoundRecords()) return;

    // The frame catches what a hook throws, but no stored value may make one throw.
    Tracked listener;
    std::string thrown;
    Log::OnLine().Subscribe(&listener, [&thrown](LogLevel level, std::string_view text) {
        // The text is kept, so that the check after the play can report it as the fault.
        if (level == LogLevel::Exception) thrown = text;
    });
    PlayMap(runtime);
    Require(thrown.empty(), thrown);

    // Loading again puts the file in place of the values in memory, so the check covers what the
    // game wrote.
    Prefs::Load();
    Require(HasSoundRecords(), "the game cannot read what it saved");
}

void ReadProfile(Runtime&, std::string_view input) {
    using namespace Core;
    // A mutation seldom survives the files' encoding, so what looks like their content is encoded here.
    const bool isContent = input.find_first_of("{-0123456789") == 0;
    // Both files get the same bytes, so one input tries the reader of the profile and that of the
    // big coin.
    FileSaveUtil::Save(User::UserData::FILE_NAME, input, true, isContent);
    FileSaveUtil::Save(User::FILENAME_BIGCOIN, input, User::USE_ENCODE_BIGCOIN, isContent);
    User::Init(true);

    User::LocalNow().ToString();
    User::SetBigCoin(User::BigCoin() + BigInteger(1));
    // Each id goes to the banners and the skins alike, so the limit of one is also tried on the
    // other.
    for (const int id : {0, User::BANNER_ID_MAX, User::SKIN_ID_MAX}) {
        User::IncreaseBannerCount(id);
        User::IncreaseSkinCnt(id, 1);
        User::SetSkinFound(id);
    }
    // 7 is a mark to look for: after the save and a new Init it shows that a profile which began
    // with bad input can still be written and read.
    User::SetCoin(7);
    User::Save();
    User::Init(true);
    Require(User::Coin() == 7, "the game cannot read the profile that it saved");
}

void ReadScene(Runtime&, std::string_view input) {
    try {
        Scenes::Add(input);
    } catch (const DataError&) {
        // A DataError is the proper way to refuse a scene, and other exceptions pass through. A
        // scene has to be added whole or not at all, so no root may remain.
        Require(Scenes::Roots().empty(), "a refused scene left objects behind");
    }
}

void ReadStatics(Runtime&, std::string_view input) {
    using namespace Statics;
    // The same bytes are read as two kinds of table, the remote config and the locale.
    Parser().ParseStatic(RemoteConfig::TableName, input);
    DataBase::Parse<Locale>(input);
    for (const std::string& key : DataBase::GetKeys<RemoteConfig>()) {
        Require(DataBase::Get<RemoteConfig>(key)->key == key, "a row is filed under another's key");
        // A row may hold any text, and its conversion to a number must cope with that. The result
        // is dropped, as only an exception or a crash matters.
        LaunchOps::Util::StringExtension::RemoteConfigToInt(key);
    }

    // As the list of versions.
    Files::MakeFolderOrThrow(DataFolder::PathOf("text/statics"));
    Files::WriteOrThrow(DataFolder::PathOf("text/statics/versions.json"), input);
    // With the data folder among the assets, the helper finds the list just written as it would
    // find a shipped one.
    Assets::AddFolder(DataFolder::Path());
    Helper::Init(std::make_unique<Parser>());
    Helper::LoadFromResources();
}

void ReadYaml(Runtime&, std::string_view input) {
    // The lookups run on whatever shape the document has, so absent keys and nodes of the wrong
    // kind are tried along with the parser.
    if (const auto root = Core::SimpleYaml::TryParseYaml(input)) (*root)["menu"]["dishes"].Value();
}

constexpr Target Table[] = {{"preferences", ReadPreferences},
                            {"profile", ReadProfile},
                            {"scene", ReadScene},
                            {"statics", ReadStatics},
                            {"yaml", ReadYaml}};

}  // namespace

void Target::Run(std::string_view input, const std::string& dataFolder) const {
    Runtime runtime({.dataFolder = dataFolder, .seed = 1, .clock = std::make_shared<SimulatedClock>()});
    Assets::AddTestFolder();
    read(runtime, input);
}

std::span<const Target> Targets() {
    // The table is constant and lasts as long as the program, so the span stays valid.
    return Table;
}

}  // namespace Fuzz
