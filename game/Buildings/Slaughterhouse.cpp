/*
 * Takes animals out of a line, sends them to the entrance and puts their meat on the pile.
 * CallNext hands an animal over, from OnFrame for the player and from ExecuteTask for an employee.
 * HandleAnimal picks up those that have arrived, and MakeMeat sends them off and starts Churn,
 * which delivers the meat after a delay. The belt and the machine sound depend on lastInputTime,
 * and OnFrame winds both down once it is old enough.
 */
#include "game/Buildings/Slaughterhouse.h"

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"
#include "engine/Render/ModelRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "game/Component/Stack/AnimalStack.h"
#include "game/Component/Stack/GatheredStackItem.h"
#include "game/Controllers/AnimalController.h"
#include "game/Controllers/EmployeeController.h"
#include "game/Controllers/PlayerController.h"
#include "game/Interactables/IngredientPile.h"
#include "game/Interactables/WorkingSpot.h"
#include "game/Managers/EmployeeManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PoolManager.h"
#include "game/Utils/Chance.h"

using namespace Engine;

ENGINE_COMPONENT(Slaughterhouse)

namespace {

constexpr float IdleBeltSpeed = 0.1f;
constexpr float BusyBeltSpeed = 1;
constexpr double BusyTime = 3;  // seconds after the last animal
constexpr float IntakeDistance = 2;
constexpr float MachineEarshot = 15;
constexpr float MeatEarshot = 7;
constexpr Vec3 RideEndFromOutPoint{3, 0, 0};

}  // namespace

void Slaughterhouse::OnCreate() {
    EmployeeManager::Instance()->AddTask(*this);
}

void Slaughterhouse::OnFirstFrame() {
    SetBeltSpeed(IdleBeltSpeed);
}

void Slaughterhouse::OnFrame() {
    if (workingSpot->HasWorker()) CallNext(workingSpot->Player()->AnimalStack());
    HandleAnimal();
    // The time starts at minus infinity, so a machine that has had no animal counts as idle.
    if (Time::Now() - lastInputTime < BusyTime) return;

    SetBeltSpeed(IdleBeltSpeed);
    if (audioSourceForMachine->IsPlaying()) audioSourceForMachine->Stop();
}

bool Slaughterhouse::CanWork() const {
    return Object().IsActiveInScene() && stack->Count() < PileLimit;
}

Vec3 Slaughterhouse::Position() const {
    return workingSpot->Object().Position();
}

void Slaughterhouse::ExecuteTask(EmployeeController& employee) {
    CallNext(employee.AnimalStack());
}

void Slaughterhouse::CallNext(AnimalStack& line) {
    if (const auto animal = line.RemoveFromStack()) {
        animal->SetTargetTransform(*inPoint);
        animalList.push_back(animal);
    }
}

void Slaughterhouse::HandleAnimal() {
    // Runs backwards so that an erase shifts just the entries already visited.
    for (auto i = std::ssize(animalList) - 1; i >= 0; --i) {
        AnimalController& animal = *animalList[i];
        if (glm::distance(animal.Position(), inPoint->Position()) > IntakeDistance) continue;
        animalList.erase(animalList.begin() + i);
        MakeMeat(animal);
    }
}

void Slaughterhouse::MakeMeat(AnimalController& animal) {
    lastInputTime = Time::Now();
    // The ride ends 3 units to the +x side of outPoint: with outPoint at x = -4, at x = -1.
    animal.Despawn(inPoint->Position(), outPoint->Position() + RideEndFromOutPoint);
    if (IsPlayerWithin(MachineEarshot)) {
        if (!audioSourceForMachine->IsPlaying()) audioSourceForMachine->Play();
        SetBeltSpeed(BusyBeltSpeed);
    }
    // Counted now: by the time its meat comes out, the animal may be a calf in a pen again.
    StartRoutine(Churn(animal.DropMeat()));
}

Routine Slaughterhouse::Churn(int meatCount) {
    co_await Seconds(0.5);
    buildingAnimator->SetTrigger("Building");
    inParticle->Play();
    co_await Seconds(0.8);

    // The pile is checked before each piece and may end one above the limit: if AddMeat raises the
    // count by one, 29 on the pile and 5 to come add 2 and drop the other 3.
    for (int i = 0; i < meatCount && stack->Count() <= PileLimit; ++i) {
        stack->AddMeat(
            PoolManager::Instance()->Spawn(DrawGold() ? *goldMeatPrefab : *meatPrefab, outPoint->Position()));
    }
    outParticle->Play();
    if (IsPlayerWithin(MeatEarshot)) {
        GameManager::VibrateSoft();
        audioSource->Play();
    }
}

void Slaughterhouse::SetBeltSpeed(float speed) {
    // The starting value is the largest float, so the first call gets through and sets the
    // material. Later calls with the same speed, such as those of idle frames, stop here.
    if (Approximately(speed, currentBeltSpeed)) return;
    currentBeltSpeed = speed;
    beltRenderer->Material(1).SetFloat("_Speed", speed);
}

bool Slaughterhouse::IsPlayerWithin(float distance) const {
    return glm::distance(stack->Position(), GameManager::Instance()->Player()->Object().Position()) < distance;
}
