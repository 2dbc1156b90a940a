/*
 * Feeds literal text to the YAML reader and looks at the tree it returns. The first test covers
 * what is kept, dropped or overwritten, the second the input that gives no tree or an empty one.
 */
#include <gmock/gmock.h>

#include "framework/Core/SimpleYaml/SimpleYaml.h"
#include "tests/support/EngineTest.h"

namespace Quillbarn::Core {
namespace {

using SimpleYamlTest = Testing::EngineTest;

TEST_F(SimpleYamlTest, ReadsPairsListsAndBlocks) {
    const auto root = SimpleYaml::TryParseYaml(
        "%YAML 1.1\n%TAG old\n%TAG new\n--- cart\n"
        "name: first\nno colon\nempty:\n"
        "menu:\n  opens:  9:30\n  dishes:\n  - soup\n  - stew\n  deep:\n    level: 2\n"
        "name: second");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->YamlVersion(), "1.1");
    EXPECT_EQ(root->Tag(), "new");
    // Only name and menu count: the repeated name replaces the first value, and the line without a
    // colon and the empty key add nothing.
    EXPECT_EQ(root->CountOfChild(), 2);
    EXPECT_EQ((*root)["name"].Value(), "second");
    const SimpleYaml& menu = (*root)["menu"];
    // One blank after the first colon is dropped, so the second stays, and the later colon belongs
    // to the value.
    EXPECT_EQ(menu["opens"].Value(), " 9:30");
    EXPECT_THAT(menu["dishes"].Values(), testing::ElementsAre("soup", "stew"));
    EXPECT_EQ(menu["deep"]["level"].Value(), "2");
    EXPECT_EQ(menu["missing"]["below"].Value(), "");
}

TEST_F(SimpleYamlTest, NeedsAVersionLineAndABlankAfterTheDashes) {
    EXPECT_FALSE(SimpleYaml::TryParseYaml("name: Bob"));
    EXPECT_FALSE(SimpleYaml::TryParseYaml("%YAML 1.1\n---\nname: Bob")->HasChild());
    EXPECT_FALSE(SimpleYaml::TryParseYaml(""));
    EXPECT_EQ(TakeError("TryParseYaml"), 1);
}

}  // namespace
}  // namespace Quillbarn::Core
