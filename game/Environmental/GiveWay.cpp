/*
 * Slides the body sideways within its parent's space while the player is close ahead, and back to
 * the middle once the way is free.
 */
#include "game/Environmental/GiveWay.h"

#include "engine/Core/Time.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

ENGINE_COMPONENT(GiveWay)

void GiveWay::OnLateFrame() {
    constexpr float LookAhead = 2.2f;
    constexpr float StepSpeed = 1.6f;
    const auto game = GameManager::Instance();
    if (!game || !game->Player()) return;

    const Vec3 player = Object().Parent()->PointToLocal(game->Player()->Object().Position());
    const bool isInTheWay = std::abs(player.x) < clearance && player.z > -clearance && player.z < LookAhead;
    // The goal lies on the side away from the player: with a clearance of 0.95 and the player at x
    // = 0.3, it is 0.3 - 0.95 = -0.65.
    const float goal = isInTheWay ? player.x - std::copysign(clearance, player.x) : 0;
    const float side = Object().LocalPosition().x;
    if (side != goal) Object().SetLocalPosition({MoveTowards(side, goal, StepSpeed * Time::Delta()), 0, 0});
}
