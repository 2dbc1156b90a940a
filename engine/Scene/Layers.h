#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Core/FieldReader.h"

namespace Engine {

/// The layer's number, which is its place in settings/Layers.json. Throws a DataError for an unknown name.
int LayerNamed(std::string_view name);
int ReadLayer(const FieldReader& in);

/// A set of layers. In content it is a list of their names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Only(int layer) { return {1u << (layer & 31)}; }
    bool Contains(int layer) const { return bits & Only(layer).bits; }
};

template <>
struct Codec<LayerMask> {
    static void Read(const FieldReader& in, LayerMask& mask);
};

}  // namespace Engine
