/*
 * Turns a key into display text: it finds the Locale row, picks the column for the app's current
 * language and turns written line breaks into real ones.
 */
#include "framework/Statics/ExtensionMethod.h"

#include "engine/Core/Log.h"
#include "framework/Core/App.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/Locale.h"

namespace Quillbarn::Statics::ExtensionMethod {

using namespace Engine;

namespace {

const std::string& Column(const Statics::Locale& row, SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic: return row.ar;
        case SystemLanguage::English: return row.en;
        case SystemLanguage::French: return row.fr;
        case SystemLanguage::German: return row.de;
        case SystemLanguage::Indonesian: return row.id_;
        case SystemLanguage::Italian: return row.it;
        case SystemLanguage::Japanese: return row.ja;
        case SystemLanguage::Korean: return row.ko;
        case SystemLanguage::Portuguese: return row.po;
        case SystemLanguage::Russian: return row.ru;
        case SystemLanguage::Spanish: return row.es;
        case SystemLanguage::Thai: return row.th;
        case SystemLanguage::Turkish: return row.tu;
        case SystemLanguage::ChineseSimplified: return row.zh_simp;
        case SystemLanguage::ChineseTraditional: return row.zh_trad;
        // A language without a column shows the key.
        default: return row.key;
    }
}

}  // namespace

std::string Locale(std::string_view key) {
    // An empty key is answered before the lookup, so it logs nothing.
    if (key.empty()) return {};
    if (const auto* row = DataBase::Get<Statics::Locale>(key)) {
        // A backslash followed by an n in the table's text becomes one real line break. An empty
        // column gives an empty text, not the key.
        return Text::Replace(Column(*row, Core::App::Language()), "\\n", "\n");
    }
    Log::Info(Text::Format("<color=#FF0000>Not Found : {0}</color>", key));
    return std::string(key);
}

}  // namespace Quillbarn::Statics::ExtensionMethod
