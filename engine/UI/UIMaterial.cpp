/*
 * Reads materials from JSON; `Load` hands `Parse` a reader whose context carries the file name.
 */
#include "engine/UI/UIMaterial.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/JsonTree.h"

namespace Engine {

UIMaterial UIMaterial::Load(const std::string& path) {
    const std::string file = "materials/" + path + ".json";
    return Parse(FieldReader(Assets::ReadJson(file), ReadContext(file)));
}

UIMaterial UIMaterial::Parse(const FieldReader& in) {
    return in.As<UIMaterial>();
}

}  // namespace Engine
