#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/OrderedMap.h"
#include "engine/Platform/SystemLanguage.h"
#include "game/Common/SingletonBase.h"
#include "game/Datas/LanguageDataModel.h"
#include "game/Datas/LanguageType.h"
#include "game/Datas/TextKey.h"

/// Gives every screen its texts in the selected language.
class LanguageManager : public SingletonBase<LanguageManager> {
public:
    static LanguageType ConvertLanguageType(Engine::SystemLanguage systemLanguage);
    /// Empty for no row. There is no falling back on the other language.
    static std::string LocalizationText(const LocalizationModel* row);

    /// Empty for an unknown key; in capitals when the key contains "button_" or "title_".
    std::string GetTextData(LanguageDataType dataType, std::string_view key) const;
    /// The common or tutorial rows whose `Id` contains or equals `key`, in the table's order.
    std::vector<LocalizationModel> GetTextDataList(LanguageDataType dataType, std::string_view key,
                                                   bool isContains) const;

private:
    using Table = Engine::OrderedMap<std::string, LocalizationModel>;

    void OnCreate() override;
    const Table* TableOf(LanguageDataType dataType) const;

    Table common;
    Table tutorial;
    Table narrative;
};

/// The common text that is named as an enumerator is: a TextKey, a stat, or an equipment's type or grade. It takes no
/// string, so that a test can list every key that code asks for.
std::string CommonText(Engine::NamedEnum auto key) {
    return LanguageManager::Instance()->GetTextData(LanguageDataType::Common, Engine::EnumName(key));
}
