/*
 * Holds the language tables against what the game uses. Keys are gathered from the enums in code,
 * from the story pictures and from the JSON of scenes and templates, and each must have a text in
 * both languages. Other tests check the rows themselves, whether the fonts can draw them, and how
 * lookups pick list and language.
 */
#include <algorithm>

#include "engine/Assets/Assets.h"
#include "engine/Core/JsonTree.h"
#include "engine/Core/Text.h"
#include "engine/Scene/Templates.h"
#include "engine/UI/Text/Markup.h"
#include "engine/UI/Text/Shaping.h"
#include "game/Common/StatType.h"
#include "game/Inventory/EquipmentItem.h"
#include "game/Managers/LanguageManager.h"
#include "game/Managers/OptionManager.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using enum LanguageDataType;

class LanguageManagerTest : public Testing::EngineTest {
protected:
    // The bundle brings the managers to life, so Instance may be asked for only after it. A test
    // that replaces the table has to write it before calling this.
    static LanguageManager& Start() {
        Instantiate(Templates::Load("Managers/Bundle"));
        return *LanguageManager::Instance();
    }
};

using Keys = std::vector<std::pair<LanguageDataType, std::string>>;

// Walks objects and arrays alike down to their plain values, so a key is found however deeply its
// object is nested.
void CollectKeys(const Json& json, Keys& keys) {
    if (!json.is_structured()) return;
    if (const auto localizer = json.find("TextLocalizer"); localizer != json.end() && localizer->contains("Key")) {
        // A localizer that names no Type counts as Common. A Type that is no LanguageDataType
        // throws here and fails the test instead of being passed over.
        keys.emplace_back(ParseEnum<LanguageDataType>(localizer->value("Type", "Common")).value(),
                          localizer->at("Key"));
    }
    if (json.contains("tutrialText")) keys.emplace_back(Tutorial, json.at("tutrialText"));
    for (const Json& inner : json) CollectKeys(inner, keys);
}

/// Those that the code asks for, and all that the content names.
Keys UsedKeys() {
    Keys keys{{Tutorial, std::string(UnlockNextObjectKey)}};
    for (const TextKey key : EnumValues<TextKey>()) keys.emplace_back(Common, EnumName(key));
    for (const StatType stat : EnumValues<StatType>()) keys.emplace_back(Common, EnumName(stat));
    for (const auto type : EnumValues<EquipmentType>()) keys.emplace_back(Common, EnumName(type));
    for (const auto grade : EnumValues<EquipmentGrade>()) keys.emplace_back(Common, EnumName(grade));
    for (const std::string& file : Assets::List("pictures/Sprite")) {
        const size_t name = file.find("story_");
        // The key runs from "story_" up to the last dot: a file ending in story_3.png gives
        // story_3.
        if (name != file.npos) keys.emplace_back(Narrative, file.substr(name, file.rfind('.') - name));
    }
    for (const char* folder : {"scenes", "templates"}) {
        for (const std::string& file : Assets::List(folder)) CollectKeys(Assets::ReadJson(file), keys);
    }
    return keys;
}

TEST_F(LanguageManagerTest, EveryKeyInUseHasEnglishAndKorean) {
    const LanguageManager& texts = Start();
    const Keys keys = UsedKeys();
    // Guards against a walk that finds next to nothing, with which the loop below would pass
    // without checking much.
    ASSERT_GT(keys.size(), 80u);
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean}) {
        // Lookups go by the selected language, so it is switched once before each pass over the
        // keys.
        OptionManager::Instance()->SetSelectedLanguage(language);
        for (const auto& [list, key] : keys) {
            EXPECT_NE(texts.GetTextData(list, key), "") << Text::Format("{0} has no {1} {2} text", key, language, list);
        }
    }
}

TEST_F(LanguageManagerTest, NoRowLacksALanguageOrAPlaceholder) {
    const LanguageDataModel table = LanguageDataModel::Load();
    for (const auto& rows : {table.common, table.tutorial, table.narrative}) {
        for (const LocalizationModel& row : rows) {
            EXPECT_FALSE(row.English.empty() || row.Korean.empty()) << row.Key;
            // A translation that lost a placeholder would drop a value: "{0} of {1}" needs two in
            // the other language too. Only their number is compared, not which ones they are.
            EXPECT_EQ(std::ranges::count(row.English, '{'), std::ranges::count(row.Korean, '{')) << row.Key;
        }
    }
}

TEST_F(LanguageManagerTest, TheFontsHaveEveryLetterOfEveryText) {
    const LanguageDataModel table = LanguageDataModel::Load();
    for (const auto& rows : {table.common, table.tutorial, table.narrative}) {
        for (const LocalizationModel& row : rows) {
            for (const std::string& text : {row.English, row.Korean}) {
                // Markup is parsed first, so that only the characters to be drawn are looked for
                // in the fonts, not the tags.
                for (const ShapedGlyph& glyph : Shape(ParseMarkup(text).characters)) {
                    // Index 0 is a font's glyph for a missing character. Blank glyphs draw nothing
                    // and may have it.
                    EXPECT_TRUE(glyph.blank || glyph.index != 0) << row.Key << " cannot be drawn: " << text;
                }
            }
        }
    }
}

TEST_F(LanguageManagerTest, LooksUpOneListInOneLanguage) {
    WriteAsset("Text Sheets/text_language.json", R"({
        "common": [{"Id": "shop", "Key": "buy_button_1", "English": "Buy it"}, {"Id": "shop_2", "Key": "Hi", "English": "Hi"}],
        "narrative": [{"Id": "shop", "Key": "Hi", "English": "Once"}]})");
    const LanguageManager& texts = Start();
    OptionManager::Instance()->SetSelectedLanguage(LanguageType::English);
    EXPECT_EQ(texts.GetTextData(Common, "buy_button_1"), "BUY IT");
    // The key "Hi" stands in two lists, and the answer must come from the list asked for. Its case
    // is kept, whereas the button's text above comes back in capitals.
    EXPECT_EQ(texts.GetTextData(Narrative, "Hi"), "Once");
    EXPECT_EQ(texts.GetTextData(Tutorial, "Hi"), "");
    // With true, "shop" also finds the Id shop_2; with false, it finds only itself. For Narrative,
    // nothing is expected although a row there has that Id.
    EXPECT_EQ(texts.GetTextDataList(Common, "shop", true).size(), 2u);
    EXPECT_EQ(texts.GetTextDataList(Common, "shop", false).size(), 1u);
    EXPECT_EQ(texts.GetTextDataList(Narrative, "shop", false).size(), 0u);
    OptionManager::Instance()->SetSelectedLanguage(LanguageType::Korean);
    EXPECT_EQ(texts.GetTextData(Common, "Hi"), "");

    // Here one list holds the same key twice, and Load must throw rather than choose a row. In the
    // table above, the repeated key was in separate lists and was accepted.
    WriteAsset("Text Sheets/text_language.json", R"({"common": [{"Key": "Hi"}, {"Key": "Hi"}]})");
    EXPECT_THROW(LanguageDataModel::Load(), DataError);
}

}  // namespace
