/*
 * Reads a value by key from the RemoteConfig table and converts its text on each call, so a row
 * that was changed in place shows at the next read.
 */
#include "framework/LaunchOps/Util/StringExtension.h"

#include "framework/Statics/DataBase.h"
#include "framework/Statics/Model/RemoteConfig.h"
#include "framework/Util/Extensions/CollectionExtensions.h"

namespace Quillbarn::LaunchOps::Util::StringExtension {

using namespace Quillbarn::Util::CollectionExtensions;

namespace {

// The view points into the row's own text, so the callers convert or copy it before they return.
std::string_view ValueOf(std::string_view key) {
    const auto* row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
    return row ? row->value : std::string_view();
}

}  // namespace

std::string RemoteConfigToString(std::string_view key) {
    return std::string(ValueOf(key));
}

int RemoteConfigToInt(std::string_view key) {
    return IntValue(ValueOf(key));
}

std::int64_t RemoteConfigToLong(std::string_view key) {
    return LongValue(ValueOf(key));
}

float RemoteConfigToFloat(std::string_view key) {
    return FloatValue(ValueOf(key));
}

double RemoteConfigToDouble(std::string_view key) {
    return DoubleValue(ValueOf(key));
}

}  // namespace Quillbarn::LaunchOps::Util::StringExtension
