/*
 * Gives layers their numbers from the "Layers" setting, where a name's place in the list is its
 * number, and falls back to the single name "Default". Field readers go through the same lookup,
 * and a mask gathers the bits of the names it reads.
 */
#include "engine/Scene/Layers.h"

#include <algorithm>

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"
#include "engine/Core/Text.h"

namespace Engine {
namespace {

struct LayerNames {
    std::vector<std::string> names =
        Settings::Load<std::vector<std::string>>("Layers").value_or(std::vector<std::string>{"Default"});
};

}  // namespace

int LayerNamed(std::string_view name) {
    const std::vector<std::string>& names = Global<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw DataError(Text::Format("\"{0}\" is not one of the layers {1}", name, Text::Join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

int ReadLayer(const FieldReader& in) {
    const std::string& name = in.Text();
    try {
        return LayerNamed(name);
    } catch (const DataError& error) {
        in.Fail(error.what());
    }
}

void Codec<LayerMask>::Read(const FieldReader& in, LayerMask& mask) {
    // Cleared first because a new mask holds every layer. Places 0 and 2 then give 1 | 4 = 5, and
    // an empty list gives 0.
    mask.bits = 0;
    for (size_t i = 0; i < in.ElementCount(); ++i) mask.bits |= LayerMask::Only(ReadLayer(in.Element(i))).bits;
}

}  // namespace Engine
