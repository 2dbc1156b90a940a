/*
 * Copies a template by path so that a caller can tell a missing one (found is false) from a faulty
 * one (found is true, no object).
 */
#include "framework/Util/TemplateCopy.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Templates.h"

namespace Quillbarn::Util {

using namespace Engine;

TemplateCopy CopyTemplate(std::string_view path) {
    try {
        const Object* original = Templates::Find(path);
        return original ? TemplateCopy{true, Instantiate(*original)} : TemplateCopy{};
    } catch (const DataError& error) {
        Log::Error(error.what());
        return {.found = true};
    }
}

}  // namespace Quillbarn::Util
