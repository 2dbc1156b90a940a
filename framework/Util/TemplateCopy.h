#pragma once

#include <string_view>

#include "engine/Scene/Component.h"

namespace Quillbarn::Util {

/// What came of copying a template that a build may lack.
struct TemplateCopy {
    bool found = false;
    Engine::Ref<Engine::Object> object;  ///< Empty when the template is missing or faulty.
};

/// The fault of a faulty template is logged, not thrown.
TemplateCopy CopyTemplate(std::string_view path);

}  // namespace Quillbarn::Util
