/*
 * Turns text keys into texts in the selected language. The three tables are filled once, on
 * creation, and hold both languages. Each lookup asks OptionManager for the language, so a switch
 * needs no reload, but a text already fetched stays as it was.
 */
#include "game/Managers/LanguageManager.h"

#include "engine/Core/Text.h"
#include "game/Managers/OptionManager.h"

using namespace Engine;

ENGINE_COMPONENT(LanguageManager)

LanguageType LanguageManager::ConvertLanguageType(SystemLanguage systemLanguage) {
    // Any system language other than Korean gets English.
    return systemLanguage == SystemLanguage::Korean ? LanguageType::Korean : LanguageType::English;
}

std::string LanguageManager::LocalizationText(const LocalizationModel* row) {
    if (!row) return {};
    return OptionManager::Instance()->SelectedLanguage() == LanguageType::Korean ? row->Korean : row->English;
}

void LanguageManager::OnCreate() {
    const LanguageDataModel model = LanguageDataModel::Load();
    // If a key occurs twice, the later row replaces the earlier one.
    for (const LocalizationModel& row : model.common) common[row.Key] = row;
    for (const LocalizationModel& row : model.tutorial) tutorial[row.Key] = row;
    for (const LocalizationModel& row : model.narrative) narrative[row.Key] = row;
}

std::string LanguageManager::GetTextData(LanguageDataType dataType, std::string_view key) const {
    const Table* table = TableOf(dataType);
    const std::string text = LocalizationText(table ? table->Find(key) : nullptr);
    // The mark may stand anywhere in the key, not just at its start.
    const bool inCapitals = key.find("button_") != key.npos || key.find("title_") != key.npos;
    return inCapitals ? Text::Upper(text) : text;
}

std::vector<LocalizationModel> LanguageManager::GetTextDataList(LanguageDataType dataType, std::string_view key,
                                                                bool isContains) const {
    std::vector<LocalizationModel> rows;
    // Narrative rows are not searched. Leaving here also ensures that TableOf gives a table, not
    // null, to the loop below.
    if (dataType != LanguageDataType::Common && dataType != LanguageDataType::Tutorial) return rows;
    for (const auto& [rowKey, row] : *TableOf(dataType)) {
        // Compares the row's Id, not the key it is stored under. Searching for "step_1" by
        // containment also finds "step_10"; an exact search does not.
        if (isContains ? row.Id.find(key) != row.Id.npos : row.Id == key) rows.push_back(row);
    }
    return rows;
}

const LanguageManager::Table* LanguageManager::TableOf(LanguageDataType dataType) const {
    switch (dataType) {
        case LanguageDataType::Common: return &common;
        case LanguageDataType::Tutorial: return &tutorial;
        case LanguageDataType::Narrative: return &narrative;
    }
    return nullptr;
}
