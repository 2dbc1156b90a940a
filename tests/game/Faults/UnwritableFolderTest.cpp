/*
 * Plays the game while its files cannot be written, on a full disk or in a read-only folder, and
 * checks that play goes on and the old files stay as they were. PlayAndQuit must run first, while
 * saving still works, since it leaves the files and the purchase count that the later run is
 * compared with. The last test goes the other way and checks that saving catches up once there is
 * room.
 */
#include <filesystem>
#include <map>
#include <sstream>

#include "../Rules/RulesTest.h"
#include "ReadOnlyFolder.h"
#include "engine/Core/Files.h"
#include "services/Journal.h"
#include "tests/support/FullDisk.h"
#include "tools/drive/Driver.h"

namespace {

using namespace Engine;

class UnwritableFolderTest : public RulesTest {
protected:
    void Drive(std::string_view script) {
        std::ostringstream out;
        Drive::Driver(*runtime, *clock, out).Run(script);
    }

    // Maps each name to its whole content, so an added, missing or altered file makes two maps
    // differ.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : dataFolder.Names()) files[name] = Files::ReadOrThrow(dataFolder.PathOf(name));
        return files;
    }

    void PlayAndQuit() {
        StartMap("Map_01");
        Drive("play 20");
        boughtBefore = Game().UnlockCount();
        runtime.reset();
    }

    /// A whole run, from the logo to quitting, with a dozen autosaves.
    void ExpectARunThatChangesNothing() {
        const auto before = Contents();
        Restart();
        Boot::Start(Boot::Game::Street);
        Drive("await Map_01");
        EXPECT_EQ(Game().UnlockCount(), boughtBefore);
        Drive("play 60\npause\nresume\nplay 60");
        EXPECT_GT(Game().UnlockCount(), boughtBefore);
        // Quitting may write as well, so it has to happen before the files are compared.
        runtime.reset();

        EXPECT_EQ(Contents(), before);
        EXPECT_EQ(TakeError("prefs.json"), 1);
        EXPECT_LE(TakeError("Cannot write"), 4) << "each file is complained of once";
    }

    int boughtBefore = 0;
};

TEST_F(UnwritableFolderTest, TheGamePlaysOnWithAFullDisk) {
    PlayAndQuit();
    // There is room for a part of the journal's next line.
    Files::WriteOrThrow(dataFolder.PathOf(Services::Journal::FileName), "{}\n");
    const Testing::FullDisk full;
    ExpectARunThatChangesNothing();
}

TEST_F(UnwritableFolderTest, TheGamePlaysOnInAReadOnlyFolder) {
    PlayAndQuit();
    // A folder's permissions do not stop writes into a file that already exists, so the journal
    // needs its own.
    std::filesystem::permissions(dataFolder.PathOf(Services::Journal::FileName), std::filesystem::perms::owner_read);
    const Testing::ReadOnlyFolder readOnly(dataFolder.Path());
    ExpectARunThatChangesNothing();
}

TEST_F(UnwritableFolderTest, AFirstRunSavesEverythingOnceThereIsRoom) {
    {
        const Testing::FullDisk full;
        StartMap("Map_01");
        Drive("play 30");
    }
    const int bought = Game().UnlockCount();
    ASSERT_GT(bought, 0);
    // The same run goes on, with no restart, until a later autosave finds room.
    RunFor(10.5);
    EXPECT_THAT(Files::ReadOrThrow(dataFolder.PathOf("prefs.json")), testing::HasSubstr("LevelPassData"));
    EXPECT_GT(TakeError("Cannot write"), 0);
    Restart();
    StartMap("Map_01");
    EXPECT_EQ(Game().UnlockCount(), bought);
}

}  // namespace
