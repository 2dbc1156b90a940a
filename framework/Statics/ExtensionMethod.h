#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Text.h"

namespace Quillbarn::Statics::ExtensionMethod {

/// The text of a `Locale` row in the app's language. Without such a row or column, the key itself.
std::string Locale(std::string_view key);

/// The same, with "{0}", "{1}" and so on filled in.
template <class... Arguments>
std::string Locale(std::string_view key, const Arguments&... arguments) {
    return Engine::Text::Format(Locale(key), arguments...);
}

}  // namespace Quillbarn::Statics::ExtensionMethod
