/*
 * Brings a map to its most expensive state by calling the game's managers directly, and measures
 * what its views cost. StartFullMap loads the map, makes the purchases, which need the managers of
 * the loaded scene, and saves last. StartBusyMap loads that save again and lets it run.
 * SurveyViews works on whatever map is up and draws it from a grid of places without stepping the
 * game.
 */
#include "tools/drive/FullMap.h"

#include <algorithm>

#include "app/Boot.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Platform/Prefs.h"
#include "engine/Render/FollowCamera.h"
#include "engine/Render/Graphics.h"
#include "game/Common/Config.h"
#include "game/Controllers/PlayerController.h"
#include "game/Interactables/MoneyPile.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IngredientManager.h"
#include "game/Unlockable/SideUnlockableBuyer.h"
#include "game/Unlockable/SideUnlockableController.h"
#include "tools/drive/Driver.h"

namespace Drive {

using namespace Engine;

namespace {

// The main chain is finished first, because its steps can bring side chains that the search would
// otherwise miss.
void BuyChains(Driver& driver, GameManager& game) {
    while (!game.IsChainComplete()) game.BuyUnlockable();
    driver.Wait(0.1);  // a side chain that came with a step listens from its first frame
    for (const auto& chain : Scenes::FindAll<SideUnlockableController>()) {
        // Starts at what is already unlocked: a chain with 2 of 5 items raises the event 3 times.
        for (size_t step = chain->UnlockCount(); step < chain->UnlockableItems().size(); ++step) {
            chain->Pad()->OnUnlock.Raise();
        }
    }
}

void BuyStats(GameManager& game) {
    for (const StatType stat : EnumValues<StatType>()) {
        while (game.GetStatLevel(stat) < Config::MaxUpgrade) {
            // The price is asked anew for each level and paid in just before the upgrade, so the
            // balance does not decide how far the loop gets.
            game.AdjustMoney(game.GetUpgradePrice(stat));
            game.UpgradeStat(stat);
        }
    }
}

void FillStore() {
    constexpr int Plenty = 5000;
    for (const IngredientType kind : EnumValues<IngredientType>()) {
        IngredientManager::Instance()->AdjustIngredientAmount(kind, Plenty);
    }
}

void PlacePlayer(Vec3 place) {
    constexpr int FramesToCatchUp = 60;
    GameManager::Instance()->Player()->Object().SetPosition(place);
    // The camera follows in steps, so it gets 60 of them to settle on the new place before a
    // picture is drawn.
    for (int frame = 0; frame < FramesToCatchUp; ++frame) FollowCamera::StepAll();
}

}  // namespace

void StartFullMap(Driver& driver, const std::string& map) {
    Prefs::SetInt("story_01", 1);
    if (GameManager::Instance()) {
        Scenes::Load(map);
    } else {
        Boot::StartAt(Boot::Game::Street, map);
    }
    driver.AwaitScene(map);

    GameManager& game = *GameManager::Instance();
    BuyChains(driver, game);
    BuyStats(game);
    FillStore();
    game.SaveGameData();
}

void StartBusyMap(Driver& driver, const std::string& map) {
    constexpr double WarmUp = 270;
    StartFullMap(driver, map);
    Scenes::Load(map);
    // Six frames pass first, so that the changes below land on the newly loaded scene.
    driver.Wait(0.1);
    EmployeeManager::Instance()->StopAllRoutines();
    for (const auto& pile : Scenes::FindAll<MoneyPile>()) pile->SetMaxMoney(GameManager::MaxMoney);
    // These are 16200 frames.
    driver.Wait(WarmUp);
}

DearestView SurveyViews(PixelSize screen, float spacing) {
    constexpr float Farthest = 80;  // metres from the origin
    constexpr int Shrink = 8;       // what is drawn depends on the screen's shape alone, and few pixels are quick
    Screen::SetDisplaySize({screen.width / Shrink, screen.height / Shrink});
    Graphics::SetRenderScale(1);

    DearestView dearest;
    // With a spacing of 4 the grid runs from -20 to 20 both ways, which makes 41 by 41 points.
    const int reach = RoundToInt(Farthest / spacing);
    for (int z = -reach; z <= reach; ++z) {
        for (int x = -reach; x <= reach; ++x) {
            // 0.7 of the spacing is about half the diagonal of a grid cell, so ground that lies
            // between the points is still found.
            const auto place = Navigation::Sample(Vec3(x, 0, z) * spacing, spacing * 0.7f);
            if (!place) continue;
            PlacePlayer(*place);
            Graphics::DrawFrame();
            const Graphics::FrameStatistics drawn = Graphics::Statistics();
            // The place is set before the maximum is raised, since the comparison needs the old
            // one. The draws have a maximum of their own, which may come from another view.
            if (drawn.triangles > dearest.triangles) dearest.place = *place;
            dearest.triangles = std::max(dearest.triangles, drawn.triangles);
            dearest.draws = std::max(dearest.draws, drawn.draws);
            ++dearest.views;
        }
    }
    return dearest;
}

}  // namespace Drive
