/*
 * Chooses in each late frame what the arrow points to and has PointAt lay it out. The tutorial's
 * target goes first. Coming within ReachedDistance clears it in the GameManager, so the next frame
 * falls back to the storage unless a new target is set.
 */
#include "game/Component/TutorialHandler.h"

#include "engine/Core/Text.h"
#include "engine/UI/Label.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/IngredientManager.h"

using namespace Engine;

ENGINE_COMPONENT(TutorialHandler)

namespace {

constexpr float ReachedDistance = 1.5f;
constexpr float TargetNearLimit = 3;
constexpr float StorageNearLimit = 4;
constexpr float FarLimit = 8;

// Metres ahead of the pivot at the near limit, and how much further at the far one.
constexpr float ArrowStart = 1.2f;
constexpr float ContentStart = 0.4f;
constexpr float Slide = 0.8f;

}  // namespace

void TutorialHandler::OnLateFrame() {
    GameManager& game = *GameManager::Instance();
    if (const Ref<Engine::Object> target = game.CurrentTutorialArrowTarget) {
        tutorialArrowParent->SetActive(true);
        const Icon icon = game.IsCurrentTutorialArrowTargetEmplyee ? EmployeeIcon : TargetIcon;
        if (PointAt(target->Position(), icon, TargetNearLimit) < ReachedDistance) {
            game.CurrentTutorialArrowTarget = nullptr;
        }
        return;
    }
    const Engine::Object* storage = IngredientManager::Instance()->StorageTransform();
    // Without a target, the arrow needs both a storage and something carried.
    const bool hasLoadToStore = storage && game.Player()->GatheredStack().Count() > 0;
    tutorialArrowParent->SetActive(hasLoadToStore);
    if (hasLoadToStore) PointAt(storage->Position(), StorageIcon, StorageNearLimit);
}

float TutorialHandler::PointAt(Vec3 target, Icon icon, float nearLimit) {
    const Vec3 way = target - Object().Position();
    const float distance = length(way);
    tutorialArrowParent->SetRotation(FromHeading(HeadingOf(way)));
    for (int each = 0; each < IconCount; ++each) tutorialIcon[each]->SetActive(each == icon);
    ShowDistance(distance);

    // Between ReachedDistance and the near limit of 3, a target's arrow is hidden although the
    // target does not count as reached yet.
    tutorialArrow->SetActive(distance >= nearLimit);
    tutorialContent->SetActive(distance >= nearLimit);
    // At 5.5 metres with a near limit of 3, InverseLerp gives 0.5 and the slide is 0.4, which puts
    // the arrow at 1.6 and the content at 0.8.
    const float slide = Slide * InverseLerp(nearLimit, FarLimit, distance);
    tutorialArrow->SetLocalPosition(Axis::Forward * (ArrowStart + slide));
    tutorialContent->SetLocalPosition(Axis::Forward * (ContentStart + slide));
    // Undoes the parent's turn, so the content keeps one heading whichever way the arrow points.
    tutorialContent->SetRotation(FromHeading(0));
    return distance;
}

void TutorialHandler::ShowDistance(float distance) {
    const int metres = TruncateToInt(distance);
    // The text is set when the whole metres change: 7.9 and 7.2 both show 7m. The start value of
    // -1 matches no distance, so the first one is written.
    if (std::exchange(previousDistance, metres) != metres) distanceText->SetText(Text::Format("{0}m", metres));
}
