#pragma once

#include <array>

#include "engine/Scene/Component.h"

namespace Engine {
class Label;
}

/// The arrow at the player's feet. It points to the tutorial's target or, without one, to the storage while the
/// player carries something.
class TutorialHandler : public Engine::Component {
private:
    enum Icon { StorageIcon, TargetIcon, EmployeeIcon, IconCount };

    void OnLateFrame() override;
    /// Gives the distance. Nearer than `nearLimit`, the arrow is hidden.
    float PointAt(Engine::Vec3 target, Icon icon, float nearLimit);
    void ShowDistance(float distance);

    Engine::Ref<Engine::Object> tutorialArrowParent;
    Engine::Ref<Engine::Object> tutorialArrow;
    Engine::Ref<Engine::Object> tutorialContent;
    std::array<Engine::Ref<Engine::Object>, IconCount> tutorialIcon;
    Engine::Ref<Engine::Label> distanceText;
    ENGINE_FIELDS(TutorialHandler, Component, tutorialArrowParent, tutorialArrow, tutorialContent, tutorialIcon,
                  distanceText)

    int previousDistance = -1;
};
