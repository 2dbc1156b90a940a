#pragma once

#include <string_view>

namespace Engine {

/// A device's language. The numbers are stored in preferences. Every number from 0 to `Unknown` is a valid
/// language, also those that nothing here tells apart and that therefore have no name.
enum class SystemLanguage {
    Arabic = 1,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 43
};

/// The language of a locale such as "ko_KR.UTF-8" or "zh_TW".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace Engine
