/*
 * Sends a walker to a position through its navigation agent, unless it barely differs from the
 * last one.
 */
#include "game/Controllers/Walker.h"

void Walker::MoveToPosition(Engine::Vec3 position) {
    constexpr float LeastChange = 0.05f;
    if (lastPosition && distance(*lastPosition, position) < LeastChange) return;
    lastPosition = position;
    agent->SetDestination(position);
}
