/*
 * Projects a world point through the main camera, which is looked up while the reference is empty,
 * and sets depth to 0.
 */
#include "game/UI/HUD/ScreenAnchor.h"

#include "engine/Render/Camera.h"

using namespace Engine;

void ScreenAnchor::Place(Object& element, Vec3 worldPoint) {
    if (!mainCamera) mainCamera = Camera::Main();
    if (mainCamera) element.SetPosition({Vec2(mainCamera->WorldToScreenPoint(worldPoint)), 0.f});
}
