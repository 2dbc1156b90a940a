#pragma once

#include "engine/Scene/Component.h"

namespace Pebblewick::Tinderfall {

/// Hops and turns over every few seconds.
class FlippingObject : public Engine::Component {
private:
    void OnFirstFrame() override { Flip(); }

    void Flip();
};

}  // namespace Pebblewick::Tinderfall
