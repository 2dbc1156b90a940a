/*
 * Keeps a list of tagged characters as they enter and leave the trigger, and searches it for the
 * nearest on request.
 */
#include "game/Component/TargetScanner.h"

#include <algorithm>
#include <limits>

#include "engine/Physics/Collider.h"
#include "game/Controllers/BaseController.h"

using namespace Engine;

ENGINE_COMPONENT(TargetScanner)

BaseController* TargetScanner::GetNearestTargetFromPosition(Vec3 position) const {
    BaseController* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const auto& character : detectedObjList) {
        // Death does not take a character off the list, so the dead are passed over here.
        if (!character || !character->IsAlive()) continue;
        const float away = distance(character->Object().Position(), position);
        if (away >= least) continue;
        nearest = character.Get();
        least = away;
    }
    return nearest;
}

void TargetScanner::OnTriggerEnter(Collider& other) {
    if (BaseController* character = CharacterOf(other)) detectedObjList.emplace_back(character);
}

void TargetScanner::OnTriggerExit(Collider& other) {
    const auto entry = std::find(detectedObjList.begin(), detectedObjList.end(), CharacterOf(other));
    // Removes one entry, as one was added per collider: a character with two on its object stays
    // listed until both have left.
    if (entry != detectedObjList.end()) detectedObjList.erase(entry);
}

BaseController* TargetScanner::CharacterOf(const Collider& collider) const {
    return collider.Object().Tag() == TargetTag ? collider.GetComponent<BaseController>() : nullptr;
}
