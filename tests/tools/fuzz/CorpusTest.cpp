/*
 * Runs each fuzz target over its stored corpus files as an ordinary parameterised test, failing on
 * any exception.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Core/Files.h"
#include "tests/support/Process.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/fuzz/Targets.h"

namespace {

using CorpusTest = testing::TestWithParam<Fuzz::Target>;

TEST_P(CorpusTest, IsReadWithoutAFinding) {
    // The corpus is a folder beside the test program, with one subfolder per target name.
    const std::filesystem::path corpus = Testing::Process::Built("fuzz-corpus");
    for (const auto& file : std::filesystem::directory_iterator(corpus / GetParam().name)) {
        // A new folder for each file keeps one input's leftovers from affecting the next.
        const Testing::TemporaryFolder dataFolder;
        EXPECT_NO_THROW(GetParam().Run(Engine::Files::ReadOrThrow(file.path()), dataFolder.Path())) << file.path();
    }
}

// Target names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusTest, testing::ValuesIn(Fuzz::Targets().begin(), Fuzz::Targets().end()),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
