/*
 * Keeps loaded assets by type and path so that later loads share them, and drops those that nobody
 * else holds.
 */
#include "engine/Assets/Asset.h"

#include <map>
#include <set>
#include <typeindex>

#include "engine/Assets/UnusedAssets.h"
#include "engine/Core/Global.h"

namespace Engine {
namespace {

struct AssetCache {
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> byType;
    std::set<std::type_index> spared;
};

}  // namespace

// Adds an empty slot for a new path. Map references survive insertions, so Asset::Load can fill
// its slot even after a nested load.
std::shared_ptr<const void>& CachedAsset(const std::type_info& type, std::string_view path) {
    auto& byPath = Global<AssetCache>().byType[type];
    const auto found = byPath.find(path);
    return found != byPath.end() ? found->second : byPath[std::string(path)];
}

void ReleaseUnusedAssets() {
    AssetCache& cache = Global<AssetCache>();
    for (auto& [type, byPath] : cache.byType) {
        if (cache.spared.contains(type)) continue;
        // A count of 1 means that only the cache holds it.
        std::erase_if(byPath, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

void NeverRelease(const std::type_info& type) {
    Global<AssetCache>().spared.insert(type);
}

}  // namespace Engine
