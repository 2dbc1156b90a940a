#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Quillbarn::Util::SimpleTF {

/// A named pose: that of its own object.
class SimpleTransformInfo : public Engine::Component {
public:
    std::string Key;
    ENGINE_FIELDS(SimpleTransformInfo, Component, Key)
};

}  // namespace Quillbarn::Util::SimpleTF
