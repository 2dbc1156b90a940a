/*
 * Looks up templates, turning a data fault into a log entry and null, and shortens type names for
 * messages.
 */
#include "framework/Util/Repository/Resource.h"

#include "engine/Core/Log.h"

namespace Quillbarn::Util {

using namespace Engine;

Object* FindTemplate(std::string_view path) {
    try {
        return Templates::Find(path);
    } catch (const DataError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

std::string ShortName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The search starts at '<', so "A.B<C.D>" gives "B<C.D>"; without a dot, npos + 1 is 0 and the
    // whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Quillbarn::Util
