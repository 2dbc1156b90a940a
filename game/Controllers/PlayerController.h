#pragma once

#include <string_view>

#include "engine/Audio/AudioSource.h"
#include "game/Common/ItemType.h"
#include "game/Component/ImpulseSoundType.h"
#include "game/Controllers/BaseController.h"

namespace Engine {
class CharacterController;
}

class AnimalStack;
class AnimationReceiver;
class CropItem;
class EquipmentHandler;
class GameManager;
class GatheredStack;
class HUDToast;
class IngredientHandler;
class TargetScanner;

/// The chef whom the joystick steers. In a scene without a game manager it keeps its base stats and its place.
class PlayerController : public BaseController {
public:
    /// How many gathered items it can carry.
    int Capacity() const { return capacity; }
    bool HasRoom() const;
    float Damage() const { return damage; }
    /// When unhurt.
    float HP() const { return maxHp; }
    float MoveSpeed() const { return moveSpeed; }
    /// Works the stats out anew from levels, equipment and buffs.
    void UpdateStats();
    /// Metres per second on top of all else, for a scene with upgrades of its own.
    void SetExtraSpeed(float value);
    /// A second buff of a kind adds nothing, and ends with the first.
    void ApplyBuff(ItemType type);

    ::AnimalStack& AnimalStack() const { return *animalStack; }
    ::GatheredStack& GatheredStack() const { return *gatheredStack; }
    ::EquipmentHandler& EquipmentHandler() const { return *equipmentHandler; }
    ::IngredientHandler& IngredientHandler() const { return *ingredientHandler; }

    /// Whether the joystick is steering. Stations are worked only while it is not.
    bool CheckMoveInput() const { return movement != Engine::Vec3(0); }
    void OnPullingForHarvestStart(CropItem& crop);
    void OnPullingForHarvestEnd() { TargetHarvestObject = nullptr; }
    void OnWakingUpEmployee(const Engine::Object& employee);
    /// Shows a common text.
    void ShowToast(std::string_view textKey);

    /// Revives at the respawn point.
    void Spawn();
    /// Takes the nearest enemy as its target if it has none alive. `range` counts from the target's edge.
    bool CheckTargetInRange(float range);
    /// Whether it is ready to attack.
    bool TryAttack() const { return attackTimer < 0 && !isAttacking; }
    void Attack();
    using BaseController::OnDamage;
    void OnDamage(float amount, BaseController& attacker) override;
    void Death() override;

    /// A soft vibration, and a sound: each is dropped when it comes too soon after the last.
    void OnImpulse();
    void OnImpulseSound(ImpulseSoundType type);
    void OnImpulseShake();
    void OnImpulseByAnimation(ImpulseSoundType type);

    /// The crop that it stands on.
    Engine::Ref<CropItem> TargetHarvestObject;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Move();
    void PullCrop();
    Engine::Routine BlockInput(float seconds);
    Engine::Routine Strike();
    Engine::Routine FallAndRise();
    Engine::Routine RunBuff(ItemType type);
    void SetBuff(ItemType type, bool on);

    float rotateSpeed = 360;  // degrees per second
    int baseCapacity = 5;
    Engine::Ref<::AnimalStack> animalStack;
    Engine::Ref<::GatheredStack> gatheredStack;
    Engine::Ref<TargetScanner> scanner;
    Engine::Ref<AnimationReceiver> animationReceiver;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Asset<Engine::AudioClip> addSound, subtractSound, motionSound, paperSound, cookingSound, shakeSound,
        shakeThrowSound, hitSound, attackSound;
    Engine::Ref<::EquipmentHandler> equipmentHandler;
    Engine::Ref<::IngredientHandler> ingredientHandler;
    Engine::Ref<Engine::Object> speedBuffEffect;
    Engine::Ref<Engine::Object> capacityBuffEffect;
    Engine::Ref<HUDToast> toast;
    std::string xAxis = "Horizontal";
    std::string zAxis = "Vertical";
    ENGINE_FIELDS(PlayerController, BaseController, rotateSpeed, baseCapacity, animalStack, gatheredStack, scanner,
                  animationReceiver, audioSource, addSound, subtractSound, motionSound, paperSound, cookingSound,
                  shakeSound, shakeThrowSound, hitSound, attackSound, equipmentHandler, ingredientHandler,
                  speedBuffEffect, capacityBuffEffect, toast, xAxis, zAxis)

    Engine::Ref<GameManager> game;
    Engine::Ref<Engine::CharacterController> controller;
    int capacity = 0;
    float damage = 0;
    float moveSpeed = 0;
    float extraSpeed = 0;
    float buffMoveSpeed = 0;
    int buffCapacity = 0;
    Engine::Vec3 movement{0};  // the joystick's direction on the ground, or zero
    Engine::Vec3 velocity{0};  // of falling
    bool isInputBlocked = false;
    float attackTimer = 0;
    double lastImpulseTime = 0;
    double lastImpulseSoundTime = 0;
};
