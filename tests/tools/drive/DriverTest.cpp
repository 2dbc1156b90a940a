/*
 * Tests the driver's script commands in two ways. `DriverTest` runs scripts in-process on the Yard
 * scene, where a `Stroller` turns joystick input into movement, and looks at the engine's state,
 * the printed output or the thrown `Failure`. `DriverProgramTest` starts the built program as a
 * child, feeds it a script on standard input and compares exit status, output and pictures between
 * runs.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/Core/Files.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Time.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/Bitmap.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"
#include "tools/drive/Driver.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace testing;
using Testing::Process;

/// Follows the joystick at 4 m/s, and makes as much litter on the heap as it is told to.
class Stroller : public Component {
public:
    int litterPerFrame = 0;

private:
    void OnFrame() override {
        const Vec3 tilt(Input::Axis("Horizontal"), 0, Input::Axis("Vertical"));
        RequireComponent<CharacterController>().Move(tilt * 4.f * Time::Delta());
        // Each piece is one heap allocation, and the assignment frees the piece before it, so the
        // count rises while the memory held does not.
        for (int piece = 0; piece < litterPerFrame; ++piece) litter = std::make_unique<int>(piece);
    }

    std::unique_ptr<int> litter;
};
ENGINE_COMPONENT(Stroller)

class DriverTest : public Testing::EngineTest {
protected:
    DriverTest() {
        Screen::SetDisplaySize({180, 320});
        LoadScene("Yard");
        Find("Chef").AddComponent<Stroller>();
    }

    // Wraps the script in a callable, since `ThrowsMessage` must make the call itself to catch the
    // exception. Nothing runs until the matcher does.
    auto Running(const char* script) {
        return [this, script] { driver.Run(script); };
    }

    // Declared before `driver`, which writes to it, so that it is also destroyed after it.
    std::ostringstream out;
    Driver driver{*runtime, *clock, out};
};

TEST_F(DriverTest, TheStickIsAFingerOnTheJoystickThatTakesHoldAgain) {
    driver.Run("stick -0.5 0  # half way\n\nwait 0.5");
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.5, 0.01);
    // Switching the joystick off and on breaks the hold. The tilt must come back without another
    // `stick` command.
    Find("Joystick").SetActive(false);
    Find("Joystick").SetActive(true);
    driver.Run("wait 0.5");
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.5, 0.01);
    driver.Run("stick 0 0\nwait 0.1");
    // Centring the stick also lifts the finger, so the axis is exactly zero and no touch remains.
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_THAT(Input::Fingers(), IsEmpty());
}

TEST_F(DriverTest, WalkingGoesRoundWallsAndKnowsWhenThereIsNoWay) {
    driver.Run("walk Well");
    EXPECT_TRUE(Testing::Near(Flat(Find("Chef").Position()), Find("Well").Position(), 0.3f));
    EXPECT_THAT(Running("walk Island"), ThrowsMessage<Failure>(HasSubstr("ends at")));

    // Walking has to work without a joystick on the screen as well.
    Find("Joystick").SetActive(false);
    driver.Run("walk Gate");
    EXPECT_TRUE(Testing::Near(Flat(Find("Chef").Position()), Find("Gate").Position(), 0.3f));
    // With the `Stroller` off, input no longer moves the chef, so the way exists but no progress
    // is made.
    Find<Stroller>("Chef").SetEnabled(false);
    EXPECT_THAT(Running("walk Well"), ThrowsMessage<Failure>(HasSubstr("stuck")));
}

TEST_F(DriverTest, TapsGoThroughTheHitTestAndLinksIntoTheJournal) {
    driver.Run("tap Link\ntap \"Open notice\"\nwait 0.1\ntext Notice/Panel/Title");
    EXPECT_EQ(out.str(), "Fresh soup\n");
    EXPECT_THAT(*Files::Read(dataFolder.PathOf("services.jsonl")), HasSubstr("https://example.com/soup"));
    // The notice opened above now lies over both the link and the joystick, so either touch must
    // fail and not reach through it.
    EXPECT_THAT(Running("tap Link"), ThrowsMessage<Failure>(HasSubstr("is covered by /Screen/Notice/")));
    EXPECT_THAT(Running("stick 1 0"), ThrowsMessage<Failure>(HasSubstr("is covered")));
    driver.Run("tap Close");
    EXPECT_THAT(Running("tap Close"), ThrowsMessage<Failure>(HasSubstr("is not active")));
}

TEST_F(DriverTest, InTheBackgroundOnlyTheClockMoves) {
    const DateTime before = Time::Utc();
    const double gameTime = Time::Now();
    driver.Run("pause\nwait 10\nclock 3590\nresume\nclock -600");
    // 10 s of waiting, plus 3590, minus 600, gives 3000 s. The wait counts for the clock although
    // the game is paused, while game time stands still.
    EXPECT_NEAR((Time::Utc() - before).TotalSeconds(), 3000, 0.01);
    EXPECT_EQ(Time::Now(), gameTime);
}

TEST_F(DriverTest, StatsCountTheFramesAndAllocationsSinceTheLast) {
    // This first `stats` starts a new tally, so the next one covers only the second that follows.
    driver.Run("wait 1\nstats");
    Find<Stroller>("Chef").litterPerFrame = 3;
    // Drops the first report, leaving a single JSON document to parse.
    out.str("");
    driver.Run("wait 1\nstats");
    const Json stats = ParseJson(out.str());
    EXPECT_EQ(stats["scene"], "Yard");
    EXPECT_EQ(stats["frames"], 60);
    // 3 pieces in each of 60 frames make 180, which also shows that the engine's own frame
    // allocates nothing here.
    EXPECT_EQ(stats["allocations"], 180);
    EXPECT_GT(stats["draws"], 0);
}

TEST_F(DriverTest, AFaultyLineStopsTheScriptAndIsNamed) {
    // The first script has a good line before the bad one, to show that the message counts lines.
    // The cases share one driver, so a failed script must leave it usable for the next.
    const std::pair<const char*, const char*> cases[] = {{"wait 0\nfly", "line 2, \"fly\": there is no such command"},
                                                         {"wait", "expected: wait SECONDS"},
                                                         {"wait soon", "not a number"},
                                                         {"wait -1", "negative"},
                                                         {"tap Nothing", "there is no object"},
                                                         {"tap Well", "no rectangle"},
                                                         {"key hyper", "no such key"},
                                                         {"pref absent", "nothing is stored"},
                                                         {"await Atlantis", "did not come up"},
                                                         {"shot /no/such/folder.png", "/no/such/folder.png"}};
    for (const auto& [script, message] : cases)
        EXPECT_THAT(Running(script), ThrowsMessage<Failure>(HasSubstr(message)));
}

TEST(DriverProgramTest, TheSameSeedGivesTheSameRun) {
    const Testing::TemporaryFolder folder;
    const auto play = [&](const char* seed) {
        const std::string picture = folder.PathOf("end.png");
        Process run({Process::Built("honeyrill-drive"), "--scene", "UIKit", "--size", "90x160", "--seed", seed},
                    "monkey 30\nshot " + picture);
        EXPECT_EQ(run.Wait(), 0) << run.Errors();
        // Reading the picture back proves that one was drawn, so the comparisons below cannot pass
        // on two missing files.
        EXPECT_EQ(Bitmap::Read(picture).Size(), glm::ivec2(90, 160));
        return Files::Read(picture);
    };
    const auto first = play("7");
    // Compared with `==` inside `EXPECT_TRUE`, so a failure does not print the bytes of both
    // pictures.
    EXPECT_TRUE(first == play("7"));
    // Without this, a run that ignored its seed would pass as well.
    EXPECT_FALSE(first == play("8"));
}

TEST(DriverProgramTest, DrawingChangesNothingInARun) {
    const Testing::TemporaryFolder folder;
    const std::string shot = "shot " + folder.PathOf("seen.png") + "\n";
    const auto play = [&](const std::string& between) {
        Process run({Process::Built("honeyrill-drive"), "--scene", "Map_01", "--size", "90x160", "--seed", "7"},
                    "play 20\n" + between + "play 20\n" + between + "play 20\ntree\npref Map_01");
        EXPECT_EQ(run.Wait(), 0) << run.Errors();
        // Makes sure that the runs stored some progress, so that the comparison has something to
        // tell apart.
        EXPECT_THAT(run.Output(), HasSubstr("UnlockCount"));
        return run.Output();
    };
    // Both runs play the same three stretches, and only the second takes pictures between them.
    // The object tree and stored progress at the end must match to the letter.
    EXPECT_EQ(play(""), play(shot));
}

TEST(DriverProgramTest, AFailedCommandOrALoggedErrorFailsTheRun) {
    EXPECT_NE(Process({Process::Built("honeyrill-drive")}, "tap Nothing").Wait(), 0);

    const Testing::TemporaryFolder folder;
    Files::Write(folder.PathOf("settings.json"), R"({"_typo": 1})");
    Process run({Process::Built("honeyrill-drive"), "--settings", folder.PathOf("settings.json")}, "tree App");
    EXPECT_NE(run.Wait(), 0);
    EXPECT_THAT(run.Errors(), HasSubstr("_typo"));
    // The logged error does not stop the script: the command still prints its result, and only the
    // exit status tells of the failure.
    EXPECT_EQ(run.Output(), "App\n");
}

}  // namespace
}  // namespace Drive
