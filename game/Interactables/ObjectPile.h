#pragma once

#include <vector>

#include "game/Interactables/Interactable.h"

/// Lays objects out on a small grid along the world's axes, layer over layer.
class ObjectPile : public Interactable {
public:
    int Count() const { return static_cast<int>(objects.size()); }
    void AddObject(Engine::Object& object);
    /// Takes the newest object off the pile and leaves it where it lies. Throws when there is none.
    Engine::Object& RemoveObject();
    /// Where a thrown object should aim.
    Engine::Vec3 PeakPoint() const;

protected:
    /// Called every `dropInterval` while the player stands at a pile that holds something.
    virtual void Drop() {}
    /// Throws when there is none.
    Engine::Object& Top() const { return *objects.at(objects.size() - 1); }

    Engine::Vec3 spacing{0.5f, 0.1f, 0.5f};

private:
    void OnFrame() override;

    int length = 2;  // cells along x
    int width = 2;   // cells along z
    float dropInterval = 0.03f;
    ENGINE_FIELDS(ObjectPile, Interactable, length, width, spacing, dropInterval)

    std::vector<Engine::Ref<Engine::Object>> objects;
    float dropTimer = 0;
};
