#pragma once

#include <optional>
#include <string_view>

#include "engine/Assets/Shapes/Primitive.h"

namespace Engine {

class FieldReader;
class Palette;

/// The primitive that a part of a model describes, if any. `tones` is the part's colour, of which
/// ground uses every tone. Throws a DataError for measurements that make no shape.
std::optional<Primitive> ReadShape(const FieldReader& part, const std::vector<Tone>& tones, Palette& palette);

/// Whether the key names, or belongs to, the part's primitive.
bool IsShapeKey(const FieldReader& part, std::string_view key);

/// Ground casts no shadow and has little or no outline.
bool IsGround(const Primitive& shape);

}  // namespace Engine
