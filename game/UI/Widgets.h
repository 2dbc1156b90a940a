#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"

// What the headers of the game's screens refer to.
namespace Engine {
class Button;
class Canvas;
class Image;
class Label;
class Slider;
class Sprite;
class Toggle;
class UIRect;
}  // namespace Engine
