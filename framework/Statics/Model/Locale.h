/*
 * A row type with one text column for each language, found by its key.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/Statics/Model/Data.h"

namespace Quillbarn::Statics {

/// One text in every language.
struct Locale : Data {
    static constexpr std::string_view TableName = "Locale";

    // The Indonesian text is id_, because id is already the row's number.
    std::string en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru;
    ENGINE_RECORD(id, key, en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru)
};

}  // namespace Quillbarn::Statics
