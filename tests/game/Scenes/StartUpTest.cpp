/*
 * Runs the start-up from the first frame to a map and measures how long it takes and what it
 * leaves in the journal. The fixture replaces the maps and the manager bundle with minimal assets;
 * a test then scripts services, settings, stored values or launch options, and starts the game.
 * That order matters, because the start reads them. Several tests make something fail or stay
 * silent and expect the map to be reached all the same, within a bounded time.
 */
#include <gmock/gmock.h>

#include "app/Boot.h"
#include "engine/Assets/Settings.h"
#include "engine/Core/Files.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Prefs.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/Loader.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "game/Utils/DontDestroyObject.h"
#include "game/Utils/QuillbarnCoreWrapper.h"
#include "services/Ads/AdMediationStandIn.h"
#include "services/Analytics/AttributionStandIn.h"
#include "services/Dependencies/DependencyCheckStandIn.h"
#include "services/RemoteConfiguration/RemoteConfigurationStandIn.h"
#include "services/Service.h"
#include "services/Social/SocialKitStandIn.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace Services;
using namespace Quillbarn::LaunchOps::Ads;
using Quillbarn::Core::Loader;
using testing::HasSubstr;
using testing::Not;

/// From the first frame to a map. The maps are bare ones that only ask for the managers.
class StartUpTest : public Testing::EngineTest {
protected:
    StartUpTest() {
        WriteAsset("templates/Bundle.json", R"({"DontDestroyObject": {}})");
        for (const char* map : {"scenes/Map_01.json", "scenes/Map_02.json"}) {
            WriteAsset(map, R"([{"ManagerLoader": {"managerPrefab": "Bundle"}}])");
        }
    }

    // Has to be called before the start that is meant to see these settings.
    static void Configure(std::string json) {
        Settings::Override(Quillbarn::BuildTools::BuildSetting::SettingsPath, std::move(json));
    }

    double SecondsToReach(std::string_view map) {
        Boot::Start(Boot::Game::Street);
        EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == map; }, 30)) << Scenes::ActiveName();
        // This is the clock's reading, not a difference, so it is the length of the start only if
        // no time had passed before.
        return Time::Now();
    }

    /// What was journalled since the last call.
    std::string TakeJournal() {
        const std::string all = Files::Read(dataFolder.PathOf(Journal::FileName)).value_or("");
        // The exchange returns the old offset and stores the new end: with 120 characters read and
        // 150 present, the last 30 are returned. It relies on a journal that only grows, since
        // substr throws when the offset lies past the end.
        return all.substr(std::exchange(journalRead, all.size()));
    }

    size_t journalRead = 0;
};

TEST_F(StartUpTest, TheFirstStartLeadsToTheFirstMapAndLaterOnesToTheLast) {
    int completions = 0;
    Loader::OnLoadComplete().Subscribe(this, [&] { ++completions; });
    EXPECT_NEAR(SecondsToReach("Map_01"), 3, 0.3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Scenes::FindFirst<Loader>());
    EXPECT_TRUE(AdsHelper::Banner::IsVisibled());
    EXPECT_THAT(TakeJournal(), AllOf(HasSubstr("app_first"), Not(HasSubstr("last_promo_fail"))));

    const Ref<Object> managers = Find("DontDestroyManagers");
    LoadScene("Map_02");
    // The managers outlive the change of scene, and the loader in the second map does not add
    // another set.
    EXPECT_TRUE(managers);
    EXPECT_EQ(Scenes::FindAll<DontDestroyObject>().size(), 1u);

    // A stored map is used if it can be; the other two names lead back to the first map.
    for (const auto& [stored, map] : {std::pair("Map_02", "Map_02"), {"Atlantis", "Map_01"}, {"Start", "Map_01"}}) {
        // Stored before Restart, so the value has to survive it as it would between two real
        // launches.
        Prefs::SetString("LastMapName", stored);
        Restart();
        SecondsToReach(map);
        EXPECT_THAT(TakeJournal(), Not(HasSubstr("app_first")));
    }
}

TEST_F(StartUpTest, SilentServicesCostOnlyTheirBudgets) {
    Configure(R"({"_adjust": "token"})");
    Install<Attribution, AttributionStandIn>().DefaultScript().silent = true;
    Install<SocialKit, SocialKitStandIn>().DefaultScript().silent = true;
    Install<RemoteConfiguration, RemoteConfigurationStandIn>().DefaultScript().silent = true;
    Install<DependencyCheck, DependencyCheckStandIn>().DefaultScript().silent = true;
    Install<AdMediation, AdMediationStandIn>().DefaultScript().silent = true;
    // None of the five services answers, yet the start goes on after 20 s: the waiting is ended by
    // time, not by a reply.
    EXPECT_NEAR(SecondsToReach("Map_01"), 5 + 15, 0.5);
}

TEST_F(StartUpTest, NeitherMissingTablesNorAGarbledProfileHoldItUp) {
    WriteAsset("text/statics/versions.json", R"({"RemoteConfig": 404})");
    // The unreadable file costs one reported error and does not stop the start.
    Files::Write(dataFolder.PathOf("VQBzAGUAcgBEAGEAdABhAA=="), "\x01garbage");
    EXPECT_LT(SecondsToReach("Map_01"), 7.2);
    EXPECT_EQ(TakeError("[FileSaveUtil - Load] "), 1);
}

TEST_F(StartUpTest, WithoutAnAdTheGaugeTakesItsFiveSecondsBelowAMessageInTheAppsLanguage) {
    Install<AdMediation, AdMediationStandIn>().DefaultScript().silent = true;
    Configure(R"({"_partnerLogo": "Loading/Comb"})");
    Prefs::SetInt("sa_l", 23);
    Boot::Start(Boot::Game::Street);
    RunFor(0.5);
    EXPECT_FALSE(Find("StudioAlone").IsActive());
    EXPECT_EQ(Find<UIRect>("Partner/Mark").Size(), Find<Image>("Partner/Mark").Sprite()->Size());
    // Read before the gauge starts to move, while the fill still has its full width.
    const float fullWidth = Find<UIRect>("Gauge/Fill").Size().x;

    RunFor(1.5 + 2.5);
    // The gauge starts at 2 s and grows from 15 to the full width in 5 s. Half of that has passed
    // here, so with a full width of 415 it would measure 215.
    EXPECT_NEAR(Find<UIRect>("Gauge/Fill").Size().x, (15 + fullWidth) / 2, 10);
    // A Korean syllable, so the stored 23 was taken as the language.
    EXPECT_THAT(Find<Label>("Message/Caption").Text(), HasSubstr("중"));
    ASSERT_TRUE(RunUntil(Loader::IsDone));
    EXPECT_NEAR(Time::Now(), 7, 0.2);
}

TEST_F(StartUpTest, TheLoaderReportsAVersionThatDoesNotEndInZero) {
    // Launch options are set before Restart so that the new run starts with them.
    options.version = "1.2.beta";
    Restart();
    SecondsToReach("Map_01");
    EXPECT_THAT(TakeJournal(), HasSubstr("last_promo_fail"));
}

TEST_F(StartUpTest, ThreeFingersOrTheKeyOpenTheAdPanelOnlyForDevelopers) {
    for (const bool development : {false, true}) {
        for (const bool byKey : {false, true}) {
            options.development = development;
            Restart();
            Boot::Start(Boot::Game::Street);
            Input::Feed::FingerDown(0, {100, 100});
            Input::Feed::FingerDown(1, {200, 100});
            // Two fingers must not open the panel. They stay down, so the one added below is the
            // third.
            Step(3);
            EXPECT_FALSE(Scenes::FindObject("AdTestUI"));
            byKey ? Input::Feed::KeyDown(Key::T) : Input::Feed::FingerDown(2, {300, 100});
            Step();
            // Without the development option neither way opens it.
            EXPECT_EQ(Scenes::FindObject("AdTestUI") != nullptr, development);
        }
    }
}

TEST_F(StartUpTest, TheWrapperAsksForAReviewOnceAndGivesDevelopersTheirRewardAtOnce) {
    Configure(R"({"_dev": true})");
    SecondsToReach("Map_01");
    QuillbarnCoreWrapper::ShowInappReview();
    // The first request is journalled; the second one below must leave nothing behind.
    EXPECT_THAT(TakeJournal(), HasSubstr("prompt_ratings"));

    bool rewarded = false;
    QuillbarnCoreWrapper::ShowInappReview();
    QuillbarnCoreWrapper::ShowRewardVideo(ERewardedPlacement::Inventory, this, [&](bool earned) { rewarded = earned; });
    // No frame has run since the call, so the reward was given before it returned.
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(TakeJournal(), "");
}

}  // namespace
