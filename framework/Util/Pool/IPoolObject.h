#pragma once

#include "engine/Core/Ref.h"

namespace Quillbarn::Util {

/// A pool of anything, through which an item hands itself back. What is not of the pool's type is ignored.
class IPoolBase : public Engine::Tracked {
public:
    virtual bool Contains(Engine::Tracked* item) const = 0;
    virtual void Return(Engine::Tracked* item) = 0;
    virtual void Terminate(Engine::Tracked* item) = 0;
};

/// An item that knows its pool and hears each step, after the pool's own hook.
class IPoolObject {
public:
    const Engine::Ref<IPoolBase>& OwnPool() const { return ownPool; }
    void SetOwnPool(Engine::Ref<IPoolBase> pool) { ownPool = pool; }

    virtual void OnGenerate() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}
    virtual void OnTerminate() {}

protected:
    ~IPoolObject() = default;

private:
    Engine::Ref<IPoolBase> ownPool;
};

}  // namespace Quillbarn::Util
