/*
 * Puts a map in front of LoadResource, keyed by the path as the caller gave it, while the base
 * path is joined on only for loading and unloading. Get fills the map, Caching does the same and
 * drops the result, and Remove and Clear first unload the asset and then forget the entry.
 */
#pragma once

#include <map>

#include "engine/Assets/UnusedAssets.h"
#include "engine/Core/Log.h"
#include "framework/Util/Repository/Resource.h"

namespace Quillbarn::Util {

/// Loads resources of one type below a base path, and keeps them until they are removed.
template <class T>
class CachedAsset final {
public:
    explicit CachedAsset(std::string pathBase = {}) : PathBase(std::move(pathBase)) {}

    bool IsCached(const std::string& path) const { return assets.contains(path); }

    /// A failure is logged and not remembered.
    Resource<T> Get(const std::string& path) {
        if (path.empty()) return Refuse("Get : 가 Empty 입니다.");
        if (IsCached(path)) return assets.at(path);
        const Resource<T> loaded = LoadResource<T>(LoadPath(path));
        if (!loaded) return Refuse("Get : " + LoadPath(path) + "는 존재하지 않는 Asset 입니다.");
        return assets[path] = loaded;
    }

    void Caching(const std::string& path) { Get(path); }
    void Caching(const std::vector<std::string>* paths) {
        if (!paths) return Engine::Log::Error("Caching : paths가 null 입니다.");
        for (const std::string& path : *paths) Get(path);
    }

    bool Remove(const std::string& path) {
        // Get never stores an empty path, so after this warning nothing is found and the result is
        // false.
        if (path.empty()) Engine::Log::Warning("Remove : path가 Empty 입니다.");
        if (IsCached(path)) Unload(path);
        return assets.erase(path) > 0;
    }

    void Clear() {
        for (const auto& entry : assets) Unload(entry.first);
        // The map's own references have to go before the release below, or they would still count
        // as use.
        assets.clear();
        Engine::ReleaseUnusedAssets();
    }

    const std::string PathBase;

private:
    static Resource<T> Refuse(const std::string& reason) {
        Engine::Log::Error(reason);
        return nullptr;
    }

    std::string LoadPath(const std::string& path) const {
        // With the base "UI" or "UI/", "icon" becomes "UI/icon"; "/icon" stays as it is.
        if (PathBase.empty() || path.starts_with('/')) return path;
        return PathBase + (PathBase.ends_with('/') ? "" : "/") + path;
    }

    /// Whoever still holds the asset keeps it whole.
    void Unload(const std::string& path) const {
        // For templates and components this compiles to nothing, so removing them only drops the
        // entry here.
        if constexpr (isUnloadable<T>) Engine::CachedAsset(typeid(T), LoadPath(path)).reset();
    }

    std::map<std::string, Resource<T>> assets;
};

}  // namespace Quillbarn::Util
