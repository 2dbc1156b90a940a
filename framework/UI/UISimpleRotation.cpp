/*
 * Adds up an angle from 0 and writes it as the whole local rotation, with x and y at 0.
 */
#include "framework/UI/UISimpleRotation.h"

#include "engine/Core/Time.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(UISimpleRotation)

void UISimpleRotation::OnFrame() {
    _rot = Repeat(_rot + Time::Delta() * _rotationSpeed, 360);
    Object().SetLocalEulerAngles({0, 0, _rot});
}

}  // namespace Quillbarn::UI
