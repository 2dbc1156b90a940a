#pragma once

#include <sstream>

#include "app/Boot.h"
#include "engine/Platform/Prefs.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IngredientManager.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"

/// The test map that has every way of gathering, past its story and with nothing bought.
class OutskirtsTest : public Testing::EngineTest {
protected:
    /// Its main chain, each step by the number of purchases that it takes.
    enum Purchase { Pier = 1, Butchery, Pen, OpenGround, Snare, Fisher, AllStaff = 10 };

    explicit OutskirtsTest(bool development = false) : EngineTest({.development = development}) {
        Engine::Prefs::SetInt("story_01", 1);
        Boot::StartAt(Boot::Game::Street, "Outskirts");
        driver.AwaitScene("Outskirts");
        driver.Step();
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static PlayerController& Player() { return *Game().Player(); }
    static int Stock(IngredientType type) {
        return static_cast<int>(IngredientManager::Instance()->GetIngredientCount(type));
    }

    /// Takes the pad away too, so that no walk buys more.
    static void BuyUpTo(Purchase step) {
        while (Game().UnlockCount() < step) Game().BuyUnlockable();
        Find("Map/Pad").SetActive(false);
    }

    void Play(std::string_view script) { driver.Run(script); }

    std::ostringstream printed;
    Drive::Driver driver{*runtime, *clock, printed};
};
