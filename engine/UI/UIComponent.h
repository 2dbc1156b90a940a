#pragma once

#include "engine/UI/UIRect.h"

namespace Engine {

/// A component that works on its object's rectangle, and gives it one that fills its parent's if it has none.
class UIComponent : public Component {
public:
    UIRect& Rectangle() const;

protected:
    void OnCreate() override;

private:
    mutable Ref<UIRect> rectangle;
    ENGINE_FIELDS(UIComponent, Component)
};

}  // namespace Engine
