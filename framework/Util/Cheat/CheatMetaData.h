#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Fields.h"

namespace Quillbarn::Util::Cheat::MetaData {

struct CheatStatusData {
    int GroupCheatHash = 0;
    std::string Status;
    ENGINE_RECORD(GroupCheatHash, Status)
};

/// What the cheat panel remembers from one run to the next.
struct CheatMetaData {
    static constexpr std::string_view FILE_NAME = "cheat_metafile.json";

    /// A fresh record when the file is missing or does not read.
    static CheatMetaData Load();

    /// The last status of a cheat, added as empty if it has none. It is found by a hash of the two names alone.
    std::string& StatusOf(const std::string& groupName, const std::string& cheatName);

    int LastSelectGroupIndex = 0;
    std::vector<CheatStatusData> CheatStatusDatas;
    ENGINE_RECORD(LastSelectGroupIndex, CheatStatusDatas)
};

}  // namespace Quillbarn::Util::Cheat::MetaData
