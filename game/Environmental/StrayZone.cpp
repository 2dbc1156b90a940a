/*
 * Scales a random direction by separate random shares of the two radii; the height stays that of
 * the zone.
 */
#include "game/Environmental/StrayZone.h"

#include "engine/Core/Random.h"

using namespace Engine;

ENGINE_COMPONENT(StrayZone)

Vec3 StrayZone::GetRandomPointInZone() const {
    const Vec2 direction = Random().OnUnitCircle();
    const float x = direction.x * Random().Range(0, radiusX);
    const float z = direction.y * Random().Range(0, radiusZ);
    return Object().Position() + Vec3(x, 0, z);
}
