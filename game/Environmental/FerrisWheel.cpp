/*
 * Notes on the first frame where each cabin sits along the wheel's own axes, then turns the wheel
 * each frame and places the cabins from those notes.
 */
#include "game/Environmental/FerrisWheel.h"

#include <cmath>

#include "engine/Core/Time.h"

using namespace Engine;

ENGINE_COMPONENT(FerrisWheel)

void FerrisWheel::OnFirstFrame() {
    for (const auto& cabin : cabins) {
        cabinOffsets.push_back(Inverse(wheel->Rotation()) * (cabin->Position() - wheel->Position()));
        initialCabinRotations.push_back(cabin->Rotation());
    }
}

void FerrisWheel::OnFrame() {
    wheel->Rotate({0, 0, rotationSpeed * Time::Delta()});
    const Quat turn = wheel->Rotation();
    const Quat swing = AngleAxis(swingAmount * static_cast<float>(std::sin(Time::Now() * swingSpeed)), Axis::Forward);
    for (size_t i = 0; i < cabins.size(); ++i) {
        // Worked out from the stored offset instead of the last position, so rounding errors do
        // not add up.
        cabins[i]->SetPosition(wheel->Position() + turn * cabinOffsets[i]);
        // The wheel's turn is left out here, which keeps the cabin upright.
        cabins[i]->SetRotation(initialCabinRotations[i] * swing);
    }
}
