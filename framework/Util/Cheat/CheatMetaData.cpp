/*
 * Reads the panel's remembered state from JSON and hands out each cheat's status by reference, for
 * the caller to change and save.
 */
#include "framework/Util/Cheat/CheatMetaData.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "framework/Core/FileSaveUtil.h"
#include "framework/Util/Extensions/Utf16.h"

namespace Quillbarn::Util::Cheat::MetaData {

using namespace Engine;

namespace {

/// Stored files hold these numbers, so the rule must never change.
int HashOf(std::string_view text) {
    std::uint32_t halves[] = {5381, 5381};
    const std::u16string units = Utf16::FromUtf8(text);
    // Even-numbered units feed one half and odd ones the other; the loop ends at the zero that
    // closes a u16string, or at an earlier one in the text.
    for (size_t i = 0; units[i] != 0; ++i) halves[i % 2] = halves[i % 2] * 33 ^ units[i];
    return static_cast<int>(halves[0] + halves[1] * 1566083941u);
}

}  // namespace

CheatMetaData CheatMetaData::Load() {
    const std::string text = Core::FileSaveUtil::Load(FILE_NAME, true, true);
    try {
        CheatMetaData stored;
        if (!text.empty()) FromJson(text, stored, ReadContext(std::string(FILE_NAME), ReadContext::Stored));
        return stored;
    } catch (const DataError& error) {
        Log::Warning(error.what());
        return {};
    }
}

std::string& CheatMetaData::StatusOf(const std::string& groupName, const std::string& cheatName) {
    const int hash = HashOf(groupName + "_" + cheatName);
    const auto found = std::ranges::find(CheatStatusDatas, hash, &CheatStatusData::GroupCheatHash);
    // The reference points into the vector, so a later call that adds an entry can leave it
    // dangling.
    return (found != CheatStatusDatas.end() ? *found : CheatStatusDatas.emplace_back(hash, "")).Status;
}

}  // namespace Quillbarn::Util::Cheat::MetaData
