#pragma once

#include <map>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "framework/Util/Repository/Resource.h"

namespace Quillbarn::Util {

/// The game's one cache of resources of a type. It never lets go of them.
template <class T>
class SimpleResourcePool {
public:
    /// A failure is logged and not remembered.
    static Resource<T> GetResource(const std::string& resourcePath) {
        Resource<T>& resource = Engine::Global<Loaded>()._loadedResourceSet[resourcePath];
        if (!resource) resource = LoadResource<T>(resourcePath);
        if (!resource) {
            Engine::Log::Error("[SimpleResourcePool<" + ShortName(typeid(T)) +
                               ">.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: " + resourcePath);
        }
        return resource;
    }

private:
    struct Loaded {
        std::map<std::string, Resource<T>> _loadedResourceSet;
    };
};

}  // namespace Quillbarn::Util
