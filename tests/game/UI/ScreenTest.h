#pragma once

#include <sstream>

#include "app/Boot.h"
#include "engine/Platform/Prefs.h"
#include "engine/UI/Label.h"
#include "game/Managers/GameManager.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"

namespace Testing {

/// The real screen over bare maps, worked with real touches. The story counts as told.
class ScreenTest : public EngineTest {
protected:
    ScreenTest() {
        for (const char* map : {"scenes/Map_01.json", "scenes/Map_02.json"}) {
            WriteAsset(map, R"([{"include": "Screens"}])");
        }
        Engine::Prefs::SetInt("story_01", 1);
        Enter();
    }

    /// Quits, and starts again on the first map.
    void Relaunch() {
        Engine::Prefs::Save();
        Restart();
        Enter();
    }

    /// Runs a driver's script.
    void Do(std::string_view script) { Drive::Driver(*runtime, *clock, printed).Run(script); }
    /// Taps, and waits for whatever that opens or closes.
    void Tap(const std::string& tail) { Do("tap " + tail + "\nwait 0.4"); }

    static GameManager& Game() { return *GameManager::Instance(); }
    static void SetMoney(int amount) { Game().AdjustMoney(amount - static_cast<int>(Game().PlayerMoney())); }
    static bool Shows(std::string_view tail) { return Find(tail).IsActiveInScene(); }
    static const std::string& TextOf(std::string_view tail) { return Find<Engine::Label>(tail).Text(); }

private:
    void Enter() {
        Boot::StartAt(Boot::Game::Street, "Map_01");
        Do("await Map_01\nwait 0.1");
    }

    std::ostringstream printed;
};

}  // namespace Testing
