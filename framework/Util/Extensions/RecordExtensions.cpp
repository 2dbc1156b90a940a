/*
 * Supplies the checks and the text form of JSON members that the record templates build on.
 */
#include "framework/Util/Extensions/RecordExtensions.h"

#include "engine/Core/JsonTree.h"
#include "engine/Core/Log.h"

namespace Quillbarn::Util::StringExtensions {

using namespace Engine;

std::string MemberText(const Json& object, std::string_view name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null() || member->is_structured()) return {};
    // A string is taken out directly because writing it as JSON would add quotes. Numbers and
    // flags take their JSON form, so 5 and "5" both give 5.
    return member->is_string() ? member->get<std::string>() : WriteJson(*member);
}

bool CheckJsonClass(const Json* jsonNode) {
    if (jsonNode && jsonNode->is_object()) return true;
    Log::Info("Not JsonClass!!!");
    return false;
}

}  // namespace Quillbarn::Util::StringExtensions
