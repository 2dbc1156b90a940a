#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// Lets the graphics below its object show only where the object's own graphic does. It costs three draw calls;
/// a RectMask costs none.
class StencilMask : public Component {
public:
    bool ShowsGraphic() const { return showGraphic; }

private:
    bool showGraphic = true;
    ENGINE_FIELDS(StencilMask, Component, showGraphic)
};

}  // namespace Engine
