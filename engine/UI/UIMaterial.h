#pragma once

#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Fields.h"

namespace Engine {

/// A way of painting that graphics can share.
struct UIMaterial {
    /// `materials/<path>.json`.
    static UIMaterial Load(const std::string& path);
    static UIMaterial Parse(const FieldReader& in);

    Color tint;
    bool additive = false;  ///< Adds light to what is behind.
    ENGINE_RECORD(tint, additive)
};

}  // namespace Engine
