/*
 * Keeps the column of items that a worker carries. AddToStack tosses an item up and lists it only
 * on landing, while `height` counts it from the throw; RemoveFromStack takes landed items only.
 * Each late frame pins the lowest item to the carrier and lets the others trail.
 */
#include "floor/Scripts/Core/WobblingStackEx.h"

#include "engine/Platform/Input.h"
#include "floor/Scripts/Core/RestaurantManager.h"
#include "floor/Scripts/Core/Toss.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(WobblingStackEx)

float WobblingStackEx::StackOffset() const {
    return RestaurantManager::Instance()->GetStackOffset(stackType);
}

void WobblingStackEx::AddToStack(Engine::Object& child, Tinderfall::StackType type) {
    if (stack.empty()) {
        stackType = type;
        tray->SetActive(true);
    }
    // Counted at the throw, so that items tossed in quick succession aim at different heights.
    ++height;
    const Vec3 top = Object().Position() + Axis::Up * (StackOffset() * static_cast<float>(height));
    Toss(child, top, ShortToss).OnComplete([carrier = Ref<WobblingStackEx>(this), &child] {
        // The carrier may be gone by the time the item lands.
        if (carrier) carrier->stack.emplace_back(child);
    });
}

Ref<Object> WobblingStackEx::RemoveFromStack() {
    if (stack.empty()) return nullptr;
    const Ref<Engine::Object> top = stack.back();
    stack.pop_back();
    top->SetRotation(FromHeading(0));
    // Items in the air still count, so the tray and type stay until they too are gone.
    if (--height == 0) {
        stackType = Tinderfall::StackType::None;
        tray->SetActive(false);
    }
    return top;
}

// Late, when the carrier has walked on, so that the lowest item stays on its tray.
void WobblingStackEx::OnLateFrame() {
    if (stack.empty()) return;
    const Vec2 movement(Input::Axis("Horizontal"), Input::Axis("Vertical"));
    const float stackOffset = StackOffset();
    stack.front()->SetPosition(Object().Position());
    stack.front()->SetRotation(Object().Rotation());
    // Goes from the bottom up, so each item follows the new place of the one below.
    for (int i = 1; i < Count(); ++i) {
        Engine::Object& item = *stack[i];
        const Engine::Object& below = *stack[i - 1];
        // With 4 items and the default range, the rates above the lowest are 0.7, 0.6 and 0.5.
        const float rate = Lerp(rateRange.x, rateRange.y, static_cast<float>(i) / static_cast<float>(Count()));
        item.SetPosition(Lerp(item.Position(), below.Position() + below.Up() * stackOffset, rate));
        item.SetRotation(Slerp(item.Rotation(), below.Rotation(), rate));
        if (movement != Vec2(0)) item.Rotate(Axis::Right * (static_cast<float>(-i) * bendFactor * rate));
    }
}

}  // namespace Pebblewick::Tinderfall
