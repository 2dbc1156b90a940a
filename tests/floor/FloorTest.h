#pragma once

#include <optional>
#include <sstream>

#include "app/Boot.h"
#include "engine/UI/Label.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "game/Common/SaveSystem.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"

namespace Pebblewick::Tinderfall {

/// The floors as they ship, under the driver.
class FloorTest : public Testing::EngineTest {
protected:
    /// Steps of Restaurant01's chain: the first to bring a thing, or the one that staffs it.
    enum Bought { Counter = 2, Helper = 4, Packing = 11, DriveThru = 12, HatchClerk = 16, Everything = 20 };

    /// Opens Restaurant01 as the record has it.
    void Open(const RestaurantData& record) {
        SaveSystem::SaveData(record, "Restaurant01");
        Boot::StartAt(Boot::Game::Floor, "Restaurant01");
        Run("await Restaurant01\nwait 0.1");
    }

    /// Quits, if the game is running, and starts from the menu.
    void StartFromMenu() {
        driver.reset();
        Restart();
        Boot::Start(Boot::Game::Floor);
        Run("wait 2\ntap StartButton\nwait 1.2");
    }

    void Run(std::string_view script) {
        if (!driver) driver.emplace(*runtime, *clock, out);
        driver->Run(script);
    }

    static RestaurantManager& Floor() { return *RestaurantManager::Instance(); }
    static std::string TextOf(std::string_view label) { return std::string(Find<Engine::Label>(label).Text()); }

private:
    std::ostringstream out;
    std::optional<Drive::Driver> driver;
};

}  // namespace Pebblewick::Tinderfall
