/*
 * Steers the player and works out its stats. Each frame reads the joystick, moves, pulls the crop
 * underfoot when standing still, and attacks when a target is near. The stats are rebuilt from
 * base values, levels, equipment and buffs whenever one of these methods or an upgrade calls
 * UpdateStats(). Respawning and fighting are in PlayerControllerCombat.cpp, sounds and vibration
 * in PlayerControllerFeedback.cpp.
 */
#include "game/Controllers/PlayerController.h"

#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Platform/Input.h"
#include "game/Common/Config.h"
#include "game/Component/AnimationReceiver.h"
#include "game/Component/EquipmentHandler.h"
#include "game/Component/IngredientHandler.h"
#include "game/Component/Stack/AnimalStack.h"
#include "game/Component/Stack/GatheredStack.h"
#include "game/Component/TargetScanner.h"
#include "game/Interactables/CropItem.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDFollowHpBar.h"
#include "game/UI/HUD/HUDToast.h"
#include "game/Utils/DebugKey.h"

using namespace Engine;

ENGINE_COMPONENT(PlayerController)

void PlayerController::OnCreate() {
    constexpr float HpBarHeight = 2.5f;
    if (!animator) animator = Object().GetComponentInChildren<Engine::Animator>();
    if (!animationReceiver) animationReceiver = Object().GetComponentInChildren<AnimationReceiver>();
    if (!scanner) scanner = Object().GetComponentInChildren<TargetScanner>();
    animationReceiver->OnImpulse.Subscribe(this, &PlayerController::OnImpulseByAnimation);
    controller = RequireComponent<CharacterController>();
    isAlive = true;

    game = GameManager::Instance();
    // Without a game manager there is no hit-point bar and no upgrade to listen for. UpdateStats()
    // and Spawn() test for this again.
    if (!game) return;
    game->SettingPlayer(*this);
    UIManager::Instance()->Get<HUDFollowHpBar>()->SetTarget(*this, HpBarHeight);
    game->OnUpgrade.Subscribe(this, &PlayerController::UpdateStats);
}

void PlayerController::OnFirstFrame() {
    // Stats come first, so that the maximum is known when Spawn() resets the hit points.
    UpdateStats();
    Spawn();
}

void PlayerController::OnFrame() {
    constexpr AnimatorParameter MoveSpeedParameter = "MoveSpeed";
    if (DebugKeyWentDown(Key::C)) animator->SetTrigger("OnEmotion");
    if (!isAlive) return;

    // Without this, gravity would add up while standing, and stepping off an edge would begin at a
    // great falling speed.
    if (controller->IsGrounded() && velocity.y < 0) velocity.y = 0;
    // Only the direction is kept, so a slight tilt moves as fast as a full one. It is read even
    // while input is blocked.
    movement = Normalized(Vec3(Input::Axis(xAxis), 0, Input::Axis(zAxis)));
    if (!isInputBlocked) Move();
    attackTimer -= Time::Delta();
    if (!CheckMoveInput() && TargetHarvestObject) PullCrop();
    // The range check comes first because it also finds the target, which Attack() uses without a
    // test of its own.
    if (CheckTargetInRange(attackRange) && TryAttack()) Attack();
    animator->SetFloat(MoveSpeedParameter, CheckMoveInput() ? moveSpeed : 0);
}

void PlayerController::Move() {
    constexpr float gravityValue = -9.81f;
    const float seconds = Time::Delta();
    if (CheckMoveInput()) {
        controller->Move(movement * (seconds * moveSpeed));
        // Turns by a limited angle: at 360 degrees per second and 60 frames per second that is 6
        // degrees a frame, or half a second to turn right round.
        Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(movement), rotateSpeed * seconds));
    }
    velocity.y += gravityValue * seconds;
    controller->Move(velocity * seconds);
    // Cleared even without joystick input, so in each unblocked frame CheckTargetInRange() picks
    // the nearest enemy anew.
    target = nullptr;
}

bool PlayerController::HasRoom() const {
    return gatheredStack->Count() < capacity;
}

void PlayerController::OnPullingForHarvestStart(CropItem& crop) {
    TargetHarvestObject = crop;
}

void PlayerController::PullCrop() {
    // With no room left the crop is let go, and pulling resumes only after another
    // OnPullingForHarvestStart(). A crop that is merely not pullable yet is kept.
    if (!HasRoom()) {
        OnPullingForHarvestEnd();
        animator->SetBool("Harvesting", false);
    } else if (TargetHarvestObject->IsPullable()) {
        LookAtTarget(TargetHarvestObject->Object());
        TargetHarvestObject->DoHarvesting(game->GetStatLevel(StatType::HarvestSpeed), *animator, false);
    }
}

void PlayerController::OnWakingUpEmployee(const Engine::Object& employee) {
    LookAtTarget(employee);
    animator->SetTrigger("OnWake");
    StartRoutine(BlockInput(1));
    audioSource->PlayOneShot(attackSound);
}

// While blocked, OnFrame() skips Move(), so the player neither walks, turns nor falls. The default
// equipment is shown for just as long.
Routine PlayerController::BlockInput(float seconds) {
    equipmentHandler->ForceShowDefaultEquipment();
    isInputBlocked = true;
    co_await Seconds(seconds);
    isInputBlocked = false;
    equipmentHandler->EndForceShowDefaultEquipment();
}

void PlayerController::ShowToast(std::string_view textKey) {
    toast->Show(textKey);
}

// Starts from the base values each time, so repeated calls do not add up. Equipment adds to speed
// and capacity but multiplies damage and hit points: a base damage of 10, a gain of 4 and a bonus
// of 0.5 give (10 + 4) * 1.5 = 21.
void PlayerController::UpdateStats() {
    const auto level = [this](StatType stat) { return game ? game->GetStatLevel(stat) : 0; };
    const auto gain = [&level](StatType stat, float perLevel) { return perLevel * static_cast<float>(level(stat)); };
    const auto bonus = [this](StatType stat) { return game ? game->GetEquippedItemStat(stat) : 0; };

    moveSpeed = baseSpeed + gain(StatType::MoveSpeed, Config::SpeedMultiplier) + bonus(StatType::MoveSpeed) +
                buffMoveSpeed + extraSpeed;
    capacity = baseCapacity + Config::CapacityMultiplier * level(StatType::Capacity) +
               TruncateToInt(bonus(StatType::Capacity)) + buffCapacity;
    damage = (baseAttackDamage + gain(StatType::Damage, Config::DamageMultiplier)) * (1 + bonus(StatType::Damage));
    const float hp = (baseHp + gain(StatType::Hp, Config::HpMultiplier)) * (1 + bonus(StatType::Hp));
    // Current hit points shift by as much as the maximum, so the wound stays the same size: 70 of
    // 100 becomes 90 of 120.
    currentHp += hp - std::exchange(maxHp, hp);
}

void PlayerController::SetExtraSpeed(float value) {
    extraSpeed = value;
    UpdateStats();
}

void PlayerController::ApplyBuff(ItemType type) {
    StartRoutine(RunBuff(type));
}

Routine PlayerController::RunBuff(ItemType type) {
    constexpr float BuffTime = 180;
    SetBuff(type, true);
    co_await Seconds(BuffTime);
    SetBuff(type, false);
}

// Stores a fixed amount instead of adding to it, so switching a buff on twice is the same as once.
// Other item types change no buff.
void PlayerController::SetBuff(ItemType type, bool on) {
    if (type == ItemType::MoveSpeed) {
        speedBuffEffect->SetActive(on);
        buffMoveSpeed = on ? Config::BuffSpeed : 0;
    } else if (type == ItemType::Capacity) {
        capacityBuffEffect->SetActive(on);
        buffCapacity = on ? Config::BuffCapacity : 0;
    }
    UpdateStats();
}
