/*
 * Loads the stored profile or builds a new one, and fills the gaps that other code would trip
 * over. Loading parses the file, sets aside content that cannot be parsed, completes the banner
 * lists and the time offset, and saves at once if anything had to be made. Saving stamps the
 * update time and writes the whole record as JSON.
 */
#include "framework/Core/UserData.h"

#include <optional>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "framework/Core/FileSaveUtil.h"
#include "framework/Util/Extensions/CollectionExtensions.h"

namespace Quillbarn::Core::User {

using namespace Engine;

namespace {

std::optional<UserData> ReadStored() {
    const std::string text = FileSaveUtil::Load(UserData::FILE_NAME, true, true);
    // Text without an opening brace, empty text included, counts as no record and gives no
    // warning.
    if (!Text::Trim(text).starts_with('{')) return std::nullopt;
    try {
        UserData record;
        FromJson(text, record, ReadContext(std::string(UserData::FILE_NAME), ReadContext::Stored));
        return record;
    } catch (const DataError& error) {
        Log::Warning(error.what());
        return std::nullopt;
    }
}

void KeepUnreadableFile() {
    const std::optional<std::string> bytes = FileSaveUtil::LoadBytes(UserData::FILE_NAME, true);
    if (bytes && !bytes->empty()) {
        FileSaveUtil::SaveBytes(std::string(UserData::FILE_NAME) + ".unreadable", *bytes, false);
    }
}

UserData NewRecord() {
    UserData record;
    record.createTime = Time::Local().ToString();
    record.skin_piece_cnt.resize(SKIN_ID_MAX + 1);
    record.skin_unlock.resize(SKIN_ID_MAX + 1);
    record.skin_find.resize(SKIN_ID_MAX + 1);
    return record;
}

}  // namespace

UserData UserData::LoadFromLocal() {
    const std::optional<UserData> stored = ReadStored();
    // The copy has to be made before SaveToLocal below writes the new record under the same file
    // name.
    if (!stored) KeepUnreadableFile();
    UserData record = stored ? *stored : NewRecord();
    // Decided before the gaps are filled, since afterwards the two empty() tests would be false
    // and the additions would not be saved.
    const bool mustSave = !stored || record.banner_total_cnt.empty() || record.timeOffsetStr.empty();

    if (record.banner_total_cnt.empty()) {
        record.banner_total_cnt = record.banner_daily_cnt = record.banner_daily_time =
            std::vector<int>(BANNER_ID_MAX + 1);
    }
    // The totals set the length: shorter lists are padded with zeros, longer ones cut.
    record.banner_daily_cnt.resize(record.banner_total_cnt.size());
    record.banner_daily_time.resize(record.banner_total_cnt.size());

    if (record.timeOffsetStr.empty()) record.timeOffsetStr = Text::Of(Time::Local().Offset().TotalHours());
    // The number is not among the recorded fields, so each load derives it from the stored text.
    record._timeOffset = Util::CollectionExtensions::DoubleValue(record.timeOffsetStr);

    if (mustSave) record.SaveToLocal();
    return record;
}

bool UserData::SaveToLocal() {
    updateTime = Time::Local().ToString();
    return FileSaveUtil::Save(FILE_NAME, ToJson(*this), true, true);
}

}  // namespace Quillbarn::Core::User
