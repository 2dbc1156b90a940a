/*
 * Moves a column of items that are not its children. Push sends an item to the top in a jump.
 * Unless the adjustment is switched off, each late frame then walks the column from the bottom up
 * and pulls every item towards its spot above the one below. Pop takes from the top.
 */
#include "game/Component/Stack/BaseStack.h"

#include <cmath>

#include "engine/Animation/Tween.h"
#include "engine/Core/Time.h"

using namespace Engine;

namespace {

/// How quickly the lowest item and the top one follow, per second.
constexpr Vec2 rateRange{100, 20};
constexpr float jumpPower = 4;
constexpr float JumpTime = 0.3f;

/// An item that is as good as there is left alone, so that a column at rest moves nothing.
void Follow(Object& item, Vec3 position, Quat rotation, float rate) {
    constexpr float Tolerance = 1e-8f;
    const Vec3 gap = position - item.Position();
    const Quat turn = item.Rotation();
    const bool isInPlace = LengthSquared(gap) < Tolerance;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const bool isInLine = std::abs(dot(turn, rotation)) > 1 - 1e-6f;
    if (isInPlace && isInLine) return;
    // The exponential keeps the pull independent of the frame rate: at 60 frames a second, a rate
    // of 100 closes about 81% of the gap per frame, and 20 about 28%.
    const float share = 1 - std::exp(-Time::Delta() * rate);
    if (!isInPlace) item.SetPosition(item.Position() + gap * share);
    if (!isInLine) item.SetRotation(Slerp(turn, rotation, share));
}

}  // namespace

void StackColumn::Push(StackItem& item) {
    constexpr size_t UsualHeight = 4;
    // The count is taken before the item joins: the third, with an offset of 0.5, aims 2 * 0.5 = 1
    // above the base.
    const Vec3 top = Object().Position() + Axis::Up * (static_cast<float>(Count()) * item.HeightOffset());
    Tweens::Kill(item.Object());
    Tweens::Jump(item.Object(), top, jumpPower, 1, JumpTime);
    stack.reserve(UsualHeight);
    stack.emplace_back(item);
}

StackItem* StackColumn::Pop() {
    if (stack.empty()) return nullptr;
    StackItem& top = *stack.back();
    stack.pop_back();
    top.Object().SetRotation(FromHeading(0));
    return &top;
}

void StackColumn::OnLateFrame() {
    if (!movingStackAdjustment || stack.empty()) return;
    Vec3 position = Object().Position();
    Quat rotation = Object().Rotation();
    for (int i = 0; i < Count(); ++i) {
        Engine::Object& item = stack[i]->Object();
        // Four items get rates of 100, 80, 60 and 40.
        Follow(item, position, rotation,
               Lerp(rateRange.x, rateRange.y, static_cast<float>(i) / static_cast<float>(Count())));
        // Read after the move, so the next item follows where this one is now.
        rotation = item.Rotation();
        position = item.Position() + rotation * Axis::Up * stack[i]->HeightOffset();
    }
}
