/*
 * Stores preferences, spoils or interrupts the storage, and checks what a later Prefs::Load brings
 * back. Prefs::Save writes prefs.json; when Load finds that file unreadable, it is moved to a
 * numbered prefs.unreadable file and prefs.last-good.json is used. Changes that could not be
 * written stay in memory for the next Save. Restart, a Save followed by a Load, plays the part of
 * a new run within one process.
 */
#include <cmath>
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Core/Files.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/PrefsBatch.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

class PrefsTest : public testing::Test {
protected:
    PrefsTest() { Prefs::Load(); }

    static void Restart() {
        EXPECT_TRUE(Prefs::Save());
        Prefs::Load();
    }

    // The order of the members matters: data opens the folder that this one provides, and is
    // destroyed before it.
    Testing::TemporaryFolder folder;
    DataFolder data{folder.Path()};
    std::string file = folder.PathOf("prefs.json");
    std::string lastGood = folder.PathOf("prefs.last-good.json");
};

TEST_F(PrefsTest, ValuesKeepTheirKindOverARestart) {
    Prefs::SetInt("int", std::numeric_limits<int>::min());
    Prefs::SetFloat("whole", 2.f);
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetInt("text", 1);
    Prefs::SetString("text", "{\"꿀\"}\n");
    Prefs::SetInt("gone", 1);
    Restart();
    // The key has been saved once already, so its deletion has to reach the file too.
    Prefs::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Prefs::GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetFloat("whole"), 2.f);
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetString("text"), "{\"꿀\"}\n");
    // 2.f is still a float after the restart, so asking for an int gives the fallback.
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsTest, WhatJsonCannotHoldDoesNotSpoilTheFile) {
    Prefs::SetFloat("nan", NAN);
    Prefs::SetFloat("infinite", -INFINITY);
    Prefs::SetString("key\xff", "a\xc3");
    Restart();
    // The fallback of 1 shows that a 0 was stored and that the key is not just missing.
    EXPECT_EQ(Prefs::GetFloat("nan", 1), 0);
    EXPECT_EQ(Prefs::GetFloat("infinite"), std::numeric_limits<float>::lowest());
    EXPECT_EQ(Prefs::GetString("key\uFFFD"), "a\uFFFD");
}

TEST_F(PrefsTest, SavesOnlyChangesAndKeepsThemThroughAFailure) {
    Prefs::SetInt("money", 1);
    Restart();
    {
        const Testing::FullDisk full;
        // Neither this line nor the next changes anything, so Save has nothing to write and
        // succeeds on a full disk.
        Prefs::SetInt("money", 1);
        Prefs::DeleteKey("absent");
        EXPECT_TRUE(Prefs::Save());
        Prefs::SetInt("money", 2);
        EXPECT_FALSE(Prefs::Save());
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 2);
}

TEST_F(PrefsTest, NothingIsWrittenUntilTheOutermostBatchEnds) {
    {
        const Prefs::Batch outer;
        {
            const Prefs::Batch inner;
            Prefs::SetInt("gems", 5);
            // Held back by the batches; the end of inner writes nothing either, as outer is still
            // open.
            Prefs::Save();
        }
        EXPECT_FALSE(Files::Exists(DataFolder::PathOf("prefs.json")));
        Prefs::SetInt("claimed", 1);
    }
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("gems"), 5);
    EXPECT_EQ(Prefs::GetInt("claimed"), 1);
}

TEST_F(PrefsTest, EachUnreadableFileIsSetAsideAndTheLastGoodCopyUsed) {
    Prefs::SetInt("money", 7);
    const std::string faults[] = {"",
                                  R"({"money": 1)",
                                  "[]",
                                  R"({"money": null})",
                                  R"({"money": 2147483648})",
                                  R"({"money": 1e39})",
                                  "{\"money\": \"\xff\"}",
                                  "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + ",\"b\":1}"};
    for (const std::string& fault : faults) {
        // Puts a good prefs.json back before the next fault replaces it.
        ASSERT_TRUE(Prefs::Save());
        Files::WriteOrThrow(file, fault);
        Prefs::Load();
        EXPECT_EQ(Prefs::GetInt("money"), 7);
    }
    int number = 0;
    for (const std::string& fault : faults) {
        EXPECT_EQ(Files::Read(folder.PathOf("prefs.unreadable-" + std::to_string(++number) + ".json")), fault);
    }
    // No Save followed the last fault, so the last good copy is what there is to load.
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("money"), 7) << "after a run that ended before it saved";
}

TEST_F(PrefsTest, StartsEmptyWhenBothCopiesAreUnreadableAndKeepsBoth) {
    Files::WriteOrThrow(file, "first");
    Files::WriteOrThrow(lastGood, "second");
    Prefs::Load();
    Prefs::SetInt("money", 1);
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 1);
    EXPECT_EQ(Files::Read(folder.PathOf("prefs.unreadable-1.json")), "first");
    EXPECT_EQ(Files::Read(folder.PathOf("prefs.unreadable-2.json")), "second");
}

TEST_F(PrefsTest, AnUnreadableFileInAReadOnlyFolderIsSetAsideOnceItCanBe) {
    Prefs::SetInt("money", 7);
    Prefs::Save();
    Files::WriteOrThrow(file, "garbage");
    chmod(lastGood.c_str(), 0444);
    chmod(folder.Path().c_str(), 0555);
    const uid_t user = geteuid();
    // Root ignores folder permissions, so the test goes on as another user or is skipped.
    if (user == 0 && seteuid(65534) != 0) GTEST_SKIP() << "No folder is read-only to root";
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("money"), 7);
    // The unreadable file cannot be moved aside yet, and Save fails rather than write over it.
    EXPECT_FALSE(Prefs::Save());

    ASSERT_EQ(seteuid(user), 0);
    chmod(folder.Path().c_str(), 0700);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Files::Read(folder.PathOf("prefs.unreadable-1.json")), "garbage");
}

TEST_F(PrefsTest, ADamagedFileIsEitherReadOrKept) {
    const std::string good = R"({"a": -12, "b": 3.5e10, "c": "\u00e9\\"})";
    const std::string aside = folder.PathOf("prefs.unreadable-1.json");
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        std::string damaged = good;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        Files::WriteOrThrow(file, damaged);
        Prefs::Load();
        // Either the changed byte left the file readable and in place, or its exact bytes were set
        // aside.
        EXPECT_EQ(Files::Read(Files::Exists(file) ? file : aside), damaged);
        Files::DeleteOrThrow(aside);
    }
}

TEST_F(PrefsTest, BeingKilledWhileSavingLeavesOneWholeSave) {
    const auto save = [](int count) {
        Prefs::SetInt("count", count);
        // The padding makes for a longer write, and echo and count are sure to agree only if both
        // come from the same save.
        Prefs::SetString("echo", std::string(20'000, ' ') + std::to_string(count));
        Prefs::Save();
    };
    save(0);
    for (useconds_t delay = 0; delay < 20'000; delay += 1'000) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int count = 1; count < 1000; ++count) save(count);
            // Skips the destructors, which would otherwise run in the child on the folder it
            // shares with the parent.
            _exit(0);
        }
        usleep(delay);
        kill(child, SIGKILL);
        // Load has to wait until the child is gone, or the child could still be writing.
        waitpid(child, nullptr, 0);
        Prefs::Load();
        EXPECT_EQ(std::stoi(Prefs::GetString("echo")), Prefs::GetInt("count", -1));
    }
    EXPECT_THAT(folder.Names(), testing::Not(testing::Contains("prefs.unreadable-1.json")));
}

}  // namespace
}  // namespace Engine
