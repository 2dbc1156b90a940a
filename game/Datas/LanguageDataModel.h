#pragma once

#include <string>
#include <vector>

#include "engine/Core/Fields.h"

/// Selects one list of the text table.
enum class LanguageDataType { Common, Tutorial, Narrative };
ENGINE_ENUM(LanguageDataType, Common, Tutorial, Narrative)

/// One text in every language.
struct LocalizationModel {
    std::string Id;  ///< The group that the row belongs to.
    std::string Key;
    std::string English;
    std::string Korean;
    ENGINE_RECORD(Id, Key, English, Korean)
};

/// The text table as it is shipped.
struct LanguageDataModel {
    std::vector<LocalizationModel> common;
    std::vector<LocalizationModel> tutorial;
    std::vector<LocalizationModel> narrative;
    ENGINE_RECORD(common, tutorial, narrative)

    /// Throws a DataError when the table is missing or faulty, or when a list has a key twice.
    static LanguageDataModel Load();
    void Validate(const Engine::FieldReader& in) const;
};
