/*
 * Loads the text table and rejects it when a list repeats a key.
 */
#include "game/Datas/LanguageDataModel.h"

#include <set>

#include "engine/Assets/Assets.h"
#include "engine/Core/JsonTree.h"

using namespace Engine;

LanguageDataModel LanguageDataModel::Load() {
    const std::string file = "Text Sheets/text_language.json";
    return FieldReader(Assets::ReadJson(file), ReadContext(file)).As<LanguageDataModel>();
}

void LanguageDataModel::Validate(const FieldReader& in) const {
    for (const auto* rows : {&common, &tutorial, &narrative}) {
        // A fresh set for each list, so the same key may stand in two lists. Its views point into
        // the rows, which stay unchanged meanwhile.
        std::set<std::string_view> keys;
        for (const LocalizationModel& row : *rows) {
            if (!keys.insert(row.Key).second) in.Fail("the key \"" + row.Key + "\" stands twice in one list");
        }
    }
}
