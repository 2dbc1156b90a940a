#include "engine/Assets/Asset.h"

#include <map>
#include <typeindex>

#include "engine/Core/Global.h"

namespace Engine {
namespace {

struct AssetCache {
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> byType;
};

}  // namespace

std::shared_ptr<const void>& CachedAsset(const std::type_info& type, std::string_view path) {
    auto& byPath = Global<AssetCache>().byType[type];
    const auto found = byPath.find(path);
    return found != byPath.end() ? found->second : byPath[std::string(path)];
}

}  // namespace Engine
