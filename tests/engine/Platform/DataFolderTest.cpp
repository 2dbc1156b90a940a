/*
 * Opens data folders inside a temporary one and checks who may hold them and what the errors say.
 */
#include <gmock/gmock.h>

#include "engine/Core/Files.h"
#include "engine/Platform/DataFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, OneGameAtATimeHoldsIt) {
    const Testing::TemporaryFolder folder;
    // Neither "new" nor "data" exists yet, so opening has to create both.
    const std::string path = folder.PathOf("new/data");
    {
        const DataFolder first(path + "/");
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        EXPECT_EQ(DataFolder::PathOf("file"), path + "/file");
    }
    // Leaving the block gave the folder up: there is no current path, and it can be opened again.
    EXPECT_THROW(DataFolder::Path(), std::logic_error);
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolder, NamesAPathThatCannotBeAFolder) {
    const Testing::TemporaryFolder folder;
    const std::string path = folder.PathOf("file");
    Files::WriteOrThrow(path, "bytes");
    EXPECT_THAT([&] { DataFolder data(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(path)));
}

}  // namespace
}  // namespace Engine
