/*
 * Writes, reads and deletes real files in a temporary folder that each test makes for itself. The
 * rule behind the tests is that a reader sees the old bytes or the new ones, never a mixture, even
 * when the disk is full or two threads write at once. Write and Read report failure in their
 * result, the OrThrow forms by exception.
 */
#include <system_error>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/Core/Files.h"
#include "engine/Core/Log.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Files, WritesReadsAndDeletesAnyBytes) {
    const Testing::TemporaryFolder folder;
    const std::string path = folder.PathOf("a/b/file");
    ASSERT_TRUE(Files::MakeFolder(folder.PathOf("a/b")));
    EXPECT_EQ(Files::Read(path), std::nullopt);
    // The contents get shorter each time, so leftovers of a longer file would show. An empty file
    // must read as an empty string, not as nullopt.
    for (const std::string& bytes : {std::string(100'000, 'x'), std::string("\0\xff\r\n", 4), std::string()}) {
        EXPECT_TRUE(Files::Write(path, bytes));
        EXPECT_EQ(Files::Read(path), bytes);
    }
    Files::DeleteOrThrow(path);
    EXPECT_FALSE(Files::Exists(path));
    // Deleting what is not there is no error.
    EXPECT_NO_THROW(Files::DeleteOrThrow(path));
}

TEST(Files, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    const Testing::TemporaryFolder folder;
    const std::string path = folder.PathOf("file");
    Files::WriteOrThrow(path, "the old bytes");
    const int errors = Log::ErrorCount();
    {
        const Testing::FullDisk full;
        EXPECT_FALSE(Files::Write(path, "the new bytes"));
        EXPECT_THROW(Files::WriteOrThrow(path, "the new bytes"), std::system_error);
    }
    // Two writes failed but one was logged: the throwing form leaves the report to its caller.
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(Files::Read(path), "the old bytes");
    // No half-written helper file may stay behind.
    EXPECT_THAT(folder.Names(), ElementsAre("file"));
}

TEST(Files, LeavesWhatIsNotAFileAlone) {
    const Testing::TemporaryFolder folder;
    // Opening a pipe that has no other end can block, so a careless read would hang here.
    ASSERT_EQ(mkfifo(folder.PathOf("pipe").c_str(), 0600), 0);
    for (const std::string& path : {folder.PathOf("pipe"), folder.Path()}) {
        EXPECT_EQ(Files::Read(path), std::nullopt);
        EXPECT_THROW(Files::WriteOrThrow(path, "bytes"), std::system_error);
    }
}

TEST(FilesThreads, RivalWritersNeverShowAMixedFile) {
    const Testing::TemporaryFolder folder;
    // The lengths differ as well as the letters, so a cut or overlaid file equals neither.
    const std::string path = folder.PathOf("file"), first(50'000, 'a'), second(20'000, 'b');
    const auto write = [&](const std::string& bytes) {
        for (int round = 0; round < 20; ++round) {
            EXPECT_TRUE(Files::Write(path, bytes));
            const auto seen = Files::Read(path);
            EXPECT_TRUE(seen == first || seen == second);
        }
    };
    // Declared after the folder, so it is joined before the folder goes away.
    const std::jthread rival(write, second);
    write(first);
}

}  // namespace
}  // namespace Engine
