/*
 * Checks that progress survives a SIGKILL at a random moment. A forked child plays and notes in
 * shared memory how far it has come; the parent waits for some frames, kills the child, restarts
 * the game in its own process and compares what was loaded with the notes. The parent drops its
 * own runtime before it forks and restarts only once the child has been reaped, so the two never
 * play at the same time.
 */
#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "../Rules/RulesTest.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "framework/Core/App.h"
#include "framework/Core/User.h"
#include "game/Datas/RewardItemInfo.h"
#include "game/Unlockable/SideUnlockableController.h"
#include "tools/drive/Driver.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;
namespace User = Quillbarn::Core::User;

// The most frames that a kill may cost the scene's record. It also sets the scale for how long a
// child plays.
constexpr int FramesPerAutosave = 601;

/// How far the game had come at the end of its last whole frame. It lies in memory that outlives the killed process.
struct Witness {
    std::atomic<int> frame = 0;
    std::atomic<int> passExp = 0;
    std::atomic<int> statLevels = 0;
    std::atomic<int> gems = 0;
    std::atomic<int> coins = 0;
};

/// Plays in a child process, kills it, and looks at what a restart finds. HONEYRILL_KILLS says how often.
class KillTest : public RulesTest {
protected:
    ~KillTest() override { munmap(&witness, sizeof(Witness)); }

    /// A side chain that no map has, so that the scene's record tells in which frame it was saved.
    static int& Stamp() { return Game().SideUnlockableDataList()["Stamp"].PaidAmount; }

    static int StatLevels() {
        int sum = 0;
        for (const StatType stat : EnumValues<StatType>()) sum += Game().GetStatLevel(stat);
        return sum;
    }

    // Works out anew what PassExp must be from the steps bought in the main chain and in every
    // side chain, even inactive ones. A save that holds a step without its exp, or the reverse,
    // shows up as a difference.
    static int ExpOfBoughtSteps() {
        int sum = 0;
        const auto add = [&sum](const auto& chain) {
            for (int step = 0; step < chain.UnlockCount(); ++step) sum += chain.UnlockableItems()[step].passExp;
        };
        add(Game());
        for (const auto& chain : Scenes::FindAll<SideUnlockableController>(Search::IncludeInactive)) add(*chain);
        return sum;
    }

    /// Also changes the two records that the autoplayer leaves alone.
    Routine Watch() {
        while (true) {
            co_await EndOfFrame();
            // The witness gets the value from before the increment, so it never runs ahead of the
            // stamp in the game.
            witness.frame = Stamp()++;
            witness.passExp = Game().PassExp();
            witness.statLevels = StatLevels();
            if (Stamp() % 400 == 0) {
                RewardItemInfo{CurrencyType::Gem, 1}.Pay();
                witness.gems = Game().PlayerGem();
                User::SetCoin(User::Coin() + 1);
                User::Save();
                // Noted only after the save has returned. A kill in between leaves more on disk
                // than was witnessed, which the checks for at least that much allow.
                witness.coins = User::Coin();
            }
            co_await NextFrame();
        }
    }

    [[noreturn]] void PlayUntilKilled(unsigned seed) {
        // Has the kernel kill this child when its parent dies, as the loop below would otherwise
        // play on for ever.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            options.seed = seed;
            Restart();
            StartMap("Map_01");
            Quillbarn::Core::App::Coroutine(Watch());
            std::ostringstream out;
            for (Drive::Driver driver(*runtime, *clock, out, seed);;) driver.Run("play 600");
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        // Leaves without running destructors or the test framework's own ending, which belong to
        // the parent.
        std::_Exit(EXIT_FAILURE);
    }

    /// One kill in five comes during start-up, which writes files of its own.
    void PlayAndKill(Generator& chance) {
        runtime.reset();
        const int frameBefore = witness.frame;
        const auto seed = static_cast<unsigned>(chance.Between(1, 1'000'000));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(seed);

        const int frames = chance.Below(5) == 0 ? 0 : chance.Between(1, 2 * FramesPerAutosave);
        while (witness.frame < frameBefore + frames) {
            // With WNOHANG the result is 0 while the child still runs. Without this check, a child
            // that ended early would keep the parent waiting for ever.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game ended before it played";
            std::this_thread::sleep_for(1ms);
        }
        // A random part of 100 ms lets the kill fall anywhere within a frame or a write.
        std::this_thread::sleep_for(chance.Value() * 100ms);
        kill(child, SIGKILL);
        int ending = 0;
        // Waits until the child is really gone, so that it cannot write while the restart reads.
        waitpid(child, &ending, 0);
        ASSERT_TRUE(WIFSIGNALED(ending) && WTERMSIG(ending) == SIGKILL) << "the game ended by itself";
    }

    void ExpectEveryRecord() {
        // Only the stamp may lag behind: if frame 1000 was witnessed, 399 is the least that may
        // load. The other records must hold all that was witnessed.
        EXPECT_GE(Stamp(), witness.frame - FramesPerAutosave);
        EXPECT_GE(Game().PassExp(), witness.passExp);
        EXPECT_EQ(Game().PassExp(), ExpOfBoughtSteps()) << "half a purchase was saved";
        EXPECT_GE(StatLevels(), witness.statLevels);
        EXPECT_GE(Game().PlayerGem(), witness.gems);
        EXPECT_GE(User::Coin(), witness.coins);
        for (const char* complaint : {"unreadable", "restored", "damaged", "Failed to load"}) {
            EXPECT_EQ(CountLogged(complaint), 0) << complaint;
        }
    }

    // The mapping is shared, so the parent sees what the child stores. Ordinary memory would be
    // copied at the fork and stay at 0 here.
    Witness& witness =
        *new (mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Witness;
};

TEST_F(KillTest, EachRestartLoadsEveryRecordAtMostOneAutosaveOld) {
    const char* asked = std::getenv("HONEYRILL_KILLS");
    const int kills = asked ? Text::ParseInt(asked).value() : 4;
    Generator chance(std::random_device{}());
    int insideAWrite = 0;
    for (int number = 1; number <= kills && !HasFailure(); ++number) {
        SCOPED_TRACE(Text::Format("kill {0}", number));
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(chance));
        // A temporary file left behind means that the kill fell inside a write. This is only
        // counted for the summary.
        insideAWrite += std::filesystem::exists(dataFolder.PathOf("prefs.json.tmp"));
        Log::SetFilter(LogLevel::Info);
        Restart();
        ASSERT_NO_FATAL_FAILURE(StartMap("Map_01"));
        ExpectEveryRecord();
        // The next round counts from what was loaded. If 1000 was witnessed and 700 loaded, the
        // next child starts at 700, and the 300 lost frames must not count against it.
        witness.frame = Stamp();
    }
    std::cout << Text::Format(
        "{0} kills, {1} of them while prefs.json was written; {2} frames played, {3} steps bought\n", kills,
        insideAWrite, Stamp(), Game().UnlockCount());
}

}  // namespace
