#pragma once

#include <map>
#include <typeindex>

#include "framework/Util/Repository/Resource.h"

namespace Quillbarn::Util {

/// Finds templates by their component's type and a number, and loads each once.
class PrefabLoader {
public:
    static PrefabLoader& Instance();

    /// In a format, "{0}" stands for the number. Lists that are empty or differ in length are refused.
    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    /// Null after logging why not.
    template <class T>
    T* GetPrefab(int id) {
        const auto load = [](std::string_view path) -> Engine::Component* { return LoadResource<T>(path).Get(); };
        return static_cast<T*>(GetPrefab(typeid(T), id, load));
    }

    template <class T>
    void ClearAllPrefabs() {
        _resourceSetSet.erase(typeid(T));
    }

private:
    Engine::Component* GetPrefab(const std::type_info& type, int id, Engine::Component* (*load)(std::string_view));

    std::map<std::type_index, std::string> _resourcePathSet;
    std::map<std::type_index, std::map<int, Engine::Ref<Engine::Component>>> _resourceSetSet;
};

}  // namespace Quillbarn::Util
