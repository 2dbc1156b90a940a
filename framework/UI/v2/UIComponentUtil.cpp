/*
 * Finds children by path and writes the error lines for the lookup templates, which log a failed
 * search through the non-template function here.
 */
#include "framework/UI/v2/UIComponentUtil.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Quillbarn::UIv2::UIComponentUtil {

using namespace Engine;

Object* FindChild(Object* root, std::string_view path) {
    if (!root) Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
    return root ? root->Find(path) : nullptr;
}

void LogNotFound(const std::type_info& type, std::string_view path) {
    const std::string name = TypeName(type);
    // Only the part after the last dot is logged, so a type name "A.B.Title" appears as "Title".
    Log::Error(Text::Format("[UIv2.UIComponentUtil.FindComponent<{0}>] 오브젝트를 찾지 못했습니다. path: {1}",
                            Text::Split(name, '.').back(), path));
}

}  // namespace Quillbarn::UIv2::UIComponentUtil
