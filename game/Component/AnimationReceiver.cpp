/*
 * Makes AnimationReceiver known to the engine; its behaviour is inline in the header.
 */
#include "game/Component/AnimationReceiver.h"

ENGINE_COMPONENT(AnimationReceiver)
