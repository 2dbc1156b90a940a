#pragma once

#include "engine/Scene/Component.h"

namespace Quillbarn::UI {

/// Lets a scene name a glyph template for other code to fetch.
class ImageTextModule : public Engine::Component {
public:
    const Engine::Ref<Engine::Object>& GetBasePrefab() const { return _basePrefab; }
    void Release() { _basePrefab = nullptr; }

private:
    Engine::Ref<Engine::Object> _basePrefab;
    ENGINE_FIELDS(ImageTextModule, Component, _basePrefab)
};

}  // namespace Quillbarn::UI
