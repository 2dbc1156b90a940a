#pragma once

#include <algorithm>
#include <memory>

#include "framework/UI/ImageText/ImageTextSetting.h"
#include "framework/Util/Pool/ObjectPool.h"
#include "framework/Util/Repository/Resource.h"

namespace Quillbarn::UI {

/// A pool of one kind of UI module, under a key. Set the key, the template and the count, and then call Init.
template <class T, class TEnum>
class BaseObjectPool : public Engine::Component {
public:
    TEnum EumType() const { return _enumType; }
    void SetEnumType(TEnum key) { _enumType = key; }
    /// Where the modules are kept; its own object unless set.
    void SetParent(Engine::Object* parent) { _parent = parent; }
    /// How many modules are made up front.
    void SetCapacity(int count) { _createCount = count; }

    /// Takes the glyph template, unless a subclass has another.
    virtual void SetPrefabTarget() {
        _prefabTarget = Quillbarn::Util::LoadResource<T>(ImageTextSetting::BaseImageTextPrefabPath());
    }

    virtual void Init() {
        if (_isInit) return;
        if (!_prefabTarget) return Engine::Log::Error("BaseObjectPool Init Error, _prefabTarget is null");
        if (!_parent) _parent = Object();
        const auto onMade = [this](T& module) {
            if (_isInit) OnGrow(module);
        };
        _pool = std::make_unique<Pool>(_prefabTarget, _parent.Get(), onMade, std::max(_createCount, 0));
        OnInit();
        _prefabTarget = nullptr;
        _isInit = true;
    }

    /// Makes one more when none is free. Empty, after an error line, before Init.
    Engine::Ref<T> Get() {
        if (_pool) return _pool->Get(true);
        Engine::Log::Error("_pool is null");
        return nullptr;
    }

    void Return(Engine::Ref<T> module) {
        if (_pool) _pool->Return(module);
    }

    void ReturnAll() {
        if (_pool) _pool->ReturnAll();
    }

    /// Destroys every module that it has made.
    void Release() {
        _parent = nullptr;
        if (_pool) _pool->Clear(false);
    }

protected:
    using Pool = Quillbarn::Util::ObjectPool<T>;

    /// Once, when the first modules have been made.
    virtual void OnInit() = 0;
    /// For each module that is made after that.
    virtual void OnGrow(T& /*module*/) {}

    std::unique_ptr<Pool> _pool;

private:
    Engine::Ref<T> _prefabTarget;
    Engine::Ref<Engine::Object> _parent;
    int _createCount = 0;
    TEnum _enumType{};
    ENGINE_FIELDS(BaseObjectPool, Component, _prefabTarget, _parent, _createCount, _enumType)

    bool _isInit = false;
};

}  // namespace Quillbarn::UI
