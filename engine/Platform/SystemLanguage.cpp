/*
 * Finds the language of a locale by its leading code in a fixed table, after picking out the
 * regions that write traditional Chinese.
 */
#include "engine/Platform/SystemLanguage.h"

#include <utility>

namespace Engine {

namespace {

constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {
    {"ar", SystemLanguage::Arabic},   {"en", SystemLanguage::English},          {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},   {"id", SystemLanguage::Indonesian},       {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},           {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},  {"es", SystemLanguage::Spanish},          {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},  {"zh", SystemLanguage::ChineseSimplified}};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // These must come before the table, where "zh" alone means simplified Chinese.
    for (const std::string_view traditional : {"zh_TW", "zh_HK", "zh_MO"}) {
        if (locale.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
    }
    // "ko_KR.UTF-8" is cut to "ko". Without a separator the search gives `npos`, and `substr` then
    // keeps the whole text.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    for (const auto& [languageCode, language] : Languages) {
        if (code == languageCode) return language;
    }
    return SystemLanguage::Unknown;
}

}  // namespace Engine
