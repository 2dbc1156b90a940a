/*
 * Fills a grid row by row, then layer by layer, and takes objects off in reverse order, while a
 * timer paces the drops.
 */
#include "game/Interactables/ObjectPile.h"

#include <algorithm>

#include "engine/Core/Time.h"

using namespace Engine;

void ObjectPile::AddObject(Engine::Object& object) {
    const int columns = std::max(length, 1);
    const int rows = std::max(width, 1);
    const int index = Count();
    // With 2 by 2 cells, index 5 gives x 1, layer 1 and z 0.
    const Vec3 cell(index % columns, index / (columns * rows), index / columns % rows);
    const Vec3 pileCenter = Vec3(columns - 1, 0, rows - 1) * 0.5f;
    object.SetPosition(Object().Position() + (cell - pileCenter) * spacing);
    objects.emplace_back(object);
}

Engine::Object& ObjectPile::RemoveObject() {
    Engine::Object& top = Top();
    objects.pop_back();
    return top;
}

Vec3 ObjectPile::PeakPoint() const {
    return Object().Position() + Axis::Up * (spacing.y * static_cast<float>(Count()));
}

void ObjectPile::OnFrame() {
    if (!Player() || objects.empty()) return;
    dropTimer += Time::Delta();
    if (dropTimer < dropInterval) return;
    // Starting again from zero discards any excess, so a long frame still makes a single drop.
    dropTimer = 0;
    Drop();
}
