/*
 * Takes a plant through growing, standing and being pulled. OnFrame waits for the time to Spawn
 * while the plant is gone. DoHarvesting, called for each frame of pulling, runs the working timer
 * down and at its end starts ComeLoose, which drops the harvest and calls Despawn. isSpawned and
 * isPullable differ only while the plant comes loose.
 */
#include "game/Interactables/CropItem.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Waits.h"
#include "engine/Render/ParticleSystem.h"
#include "game/Common/Config.h"
#include "game/Common/WorkPace.h"
#include "game/Component/EquipmentHandler.h"
#include "game/Component/Stack/GatheredStackItem.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Managers/UIManager.h"
#include "game/UI/HUD/HUDCircleProgressBar.h"
#include "game/Utils/Countdown.h"

using namespace Engine;

ENGINE_COMPONENT(CropItem)

namespace {

constexpr AnimatorParameter Harvesting = "Harvesting";

constexpr WorkPace Pulling{
    .playerStat = StatType::HarvestSpeed,
    .playerMultiplier = Config::HarvestSpeedMultiplier,
    .employeeMultiplier = Config::EmployeeHarvestSpeedMultiplier,
    .employeeSlowdown = 5,
};

}  // namespace

void CropItem::OnCreate() {
    // Kept now because Despawn sets the scale to zero and Spawn must know what to grow back to.
    originalScale = Object().LocalScale();
    EmployeeManager::Instance()->AddTask(*this);
}

void CropItem::OnEnable() {
    if (!progressBar) progressBar = UIManager::Instance()->Get<HUDCircleProgressBar>();
    progressBar->SetTarget(Object(), Axis::Up);
    progressBar->SetValue(0);
    // The base fetches the manager, without which the zone would never notice the player.
    Interactable::OnEnable();
}

void CropItem::OnFrame() {
    if (isSpawned) {
        Greet();
    } else if (CountDown(respawnTimer, spawnInterval)) {
        Spawn();
    }
}

void CropItem::OnLateFrame() {
    // The exchange clears the mark for the next frame, so progress lasts only while a pull comes
    // in every frame.
    if (std::exchange(didPullThisFrame, false) || !isGaugeShown) return;
    isGaugeShown = false;
    workingTimer = workingInterval;
    progressBar->SetValue(0);
}

void CropItem::OnPlayerEnter() {
    Player()->OnPullingForHarvestStart(*this);
}

void CropItem::OnPlayerExit() {
    Player()->OnPullingForHarvestEnd();
    Player()->Animator().SetBool(Harvesting, false);
    Player()->EquipmentHandler().ShowDefaultEquipment();
}

void CropItem::Greet() {
    constexpr float GreetingDistance = 1;
    constexpr float RestTime = 1;
    jumpTimer -= Time::Delta();
    PlayerController& chef = *GameManager::Instance()->Player();
    const bool isNear =
        LengthSquared(Flat(chef.Object().Position() - Position())) < GreetingDistance * GreetingDistance;
    // Walking off or having no room readies the next hop. The rest time of one second keeps a
    // player who steps in and out from setting it off at every step.
    if (!isNear || !chef.HasRoom()) {
        didJumpWhenPlayerNear = false;
    } else if (!didJumpWhenPlayerNear && jumpTimer < 0) {
        Tweens::Jump(Object(), Position(), 0.3f, 1, 0.5f);
        chef.OnImpulse();
        didJumpWhenPlayerNear = true;
        jumpTimer = RestTime;
    }
}

void CropItem::Spawn() {
    isSpawned = isPullable = true;
    workingTimer = workingInterval;
    // After a Despawn the scale is zero, so the plant grows from nothing to its full size.
    Tweens::Scale(Object(), originalScale, 0.3f);
    visual->SetActive(true);
}

void CropItem::Despawn() {
    isSpawned = isPullable = false;
    Object().SetLocalScale(Vec3(0));
    visual->SetActive(false);
}

void CropItem::ExecuteTask(EmployeeController& employee) {
    DoHarvesting(GameManager::Instance()->GetStatLevel(StatType::EmployeeHarvestSpeed), employee.Animator(), true);
}

void CropItem::DoHarvesting(int statLevel, Animator& animator, bool byEmployee) {
    // CanWork stays true while the plant comes loose, so employees may still call this then; the
    // test makes such calls do nothing.
    if (!isPullable) return;
    didPullThisFrame = isGaugeShown = true;
    animator.SetBool(Harvesting, true);
    // The gauge shows the share of work left: 0.5 of an interval of 2 gives 0.25.
    progressBar->SetValue(workingTimer / workingInterval);
    if (Player()) Player()->EquipmentHandler().HideAllEquipment();
    if (workingTimer < 0) {
        workingTimer = workingInterval;
        StartRoutine(ComeLoose(animator));
    }
    workingTimer -= Pulling.Step(statLevel, byEmployee);
}

Routine CropItem::ComeLoose(Ref<Animator> worker) {
    // Cleared before the first pause, so that further pulling cannot start a second harvest of the
    // same plant.
    isPullable = false;
    worker->SetTrigger("OnGather");
    co_await Seconds(0.35);

    worker->SetBool(Harvesting, false);
    visual->SetActive(false);
    if (soil) soil->Play();
    for (int i = 0; i < dropCount; ++i) {
        PoolManager::Instance()->Spawn(*harvestObjectPrefab, Position()).DropItem(Position());
    }
    // The player may have come or gone during the pause, so the zone is asked again here and after
    // the next one.
    if (Player()) {
        Player()->Animator().SetBool(Harvesting, false);
        Player()->OnImpulse();
        audioSource->Play();
    }
    co_await Seconds(0.25);

    if (Player()) Player()->EquipmentHandler().ShowDefaultEquipment();
    Despawn();
}
