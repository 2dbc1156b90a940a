#pragma once

#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"
#include "game/Common/ItemType.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

/// A reward that floats on the map for a while. Walking into it opens its offer.
class ItemBase : public Engine::Component {
public:
    /// What the money pick-up pays now: the dearest price met so far, within the remote configuration's limits.
    static int MoneyReward();

    /// Call once, on a fresh copy.
    void Spawn(ItemType kind, Engine::Vec3 position);
    ItemType Type() const { return type; }
    void OpenPopup();
    /// Grants the reward and saves. It needs no pick-up, because an offer may stay open for longer than one lasts.
    static void ApplyItemActive(ItemType kind);

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    Engine::Routine Live();
    void Float() const;

    float lifeTime = 30;                            // seconds
    Engine::Ref<Engine::Object> tweeningTransform;  // the part that bobs and spins
    // Both in the order of ItemType.
    std::vector<Engine::Asset<Engine::Sprite>> iconList;
    std::vector<Engine::Ref<Engine::Object>> objectList;
    Engine::Ref<Engine::Label> infoText;
    ENGINE_FIELDS(ItemBase, Component, lifeTime, tweeningTransform, iconList, objectList, infoText)

    ItemType type = ItemType::Money;
};
