/*
 * Gives the rule tests a running map and short ways to arrange and read its state. StartMap has to
 * come first, because the helpers reach the game through managers and a player that exist once a
 * map is up. Helpers that move the player take effect in the frames that follow, so callers step
 * or run the clock before they check anything.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/Boot.h"
#include "engine/Platform/Prefs.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IngredientManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Unlockable/Unlockable.h"
#include "tests/support/EngineTest.h"

/// Runs the bare map Map_09, with the story already told. The player is put where it is needed rather than steered.
class RulesTest : public Testing::EngineTest {
protected:
    void StartMap(const std::string& map = "Map_09") {
        Engine::Prefs::SetInt("story_01", 1);
        Boot::StartAt(Boot::Game::Street, map);
        ASSERT_TRUE(RunUntil([&] { return Engine::Scenes::ActiveName() == map; }, 30));
        // Two more frames let the newly loaded map settle before a test touches it.
        Step(2);
    }

    // Progress survives as stored records. Starts the default map, so it suits tests that began
    // there.
    void RestartMap() {
        Restart();
        StartMap();
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static PlayerController& Chef() { return *Game().Player(); }
    static int Carried() { return Chef().GatheredStack().Count(); }
    static std::int64_t Carrots() { return IngredientManager::Instance()->GetIngredientCount(IngredientType::CROP_1); }
    static void AddCarrots(int count) {
        IngredientManager::Instance()->AdjustIngredientAmount(IngredientType::CROP_1, count);
    }
    // Sent as a difference through AdjustMoney, so listeners hear of it: from 200, a call with 10
    // adjusts by -190.
    static void SetMoney(int money) { Game().AdjustMoney(money - static_cast<int>(Game().GetMoney())); }
    // Costs nothing. Repeating a name takes its next step, as with the cart and then its cook.
    static void Grant(std::string_view name) { Find<Unlockable>(name).Unlock(false); }

    static void StandOn(std::string_view name) { Chef().Object().SetPosition(Find(name).Position()); }
    void StepOff() {
        Chef().Object().SetPosition({0, 0, 0});
        // Gives the zone that was left time to notice.
        Step(3);
    }

    /// Pays the main chain's next step, and leaves no money.
    void BuyNextStep() {
        const int before = Game().UnlockCount();
        // Counts what is already paid: with a price of 100 and 30 paid, 70 is set, which the pad
        // uses up.
        SetMoney(Game().CurrentUnlockPrice() - Game().PaidAmount());
        StandOn("Map/Pad");
        ASSERT_TRUE(RunUntil([&] { return Game().UnlockCount() > before; }));
        StepOff();
    }

    // Comes from the pool at the player's position; the caller then drops or stacks it.
    static GatheredStackItem& NewCarrot() {
        const auto& carrot = Engine::Templates::Load("Items/Carrot").RequireComponent<GatheredStackItem>();
        return PoolManager::Instance()->Spawn(carrot, Chef().Object().Position());
    }

    static void Carry(int count) {
        for (int i = 0; i < count; ++i) Chef().GatheredStack().AddToStack(NewCarrot());
    }
};
