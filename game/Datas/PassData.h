#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Fields.h"

/// A row of the level pass from which something was claimed.
struct PassDataItem {
    int Level = 0;
    bool isReceivedForFree = false;
    bool isReceivedForPremium = false;
    ENGINE_RECORD(Level, isReceivedForFree, isReceivedForPremium)
};

/// The level pass, shared by all maps.
struct PassData {
    int PassExp = 0;
    std::optional<std::string> DataItemList;  ///< The claimed rows, as JSON text of their own.

    /// Throws a DataError for a faulty text; a record that was loaded has a sound one.
    std::vector<PassDataItem> ClaimedRows() const;

private:
    void Validate(const Engine::FieldReader&) const { ClaimedRows(); }
    ENGINE_RECORD(PassExp, DataItemList)
};
