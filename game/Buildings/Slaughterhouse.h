#pragma once

#include <limits>
#include <vector>

#include "engine/Scene/Component.h"
#include "game/Component/Employee/ITaskable.h"

namespace Engine {
class Animator;
class AudioSource;
class ModelRenderer;
class ParticleSystem;
}  // namespace Engine

class AnimalController;
class AnimalStack;
class GatheredStackItem;
class IngredientPile;
class WorkingSpot;

/// Takes the animals that the player or an employee leads onto its spot, and puts their meat on its pile. An animal
/// rides the belt towards -x, so the building must not be turned.
class Slaughterhouse : public Engine::Component, public ITaskable {
public:
    /// With this many on the pile employees bring no more animals, and with more no meat is made.
    static constexpr int PileLimit = 30;

    void SetBeltSpeed(float speed);
    /// Takes in the animals that have come near the entrance.
    void HandleAnimal();
    void MakeMeat(AnimalController& animal);

    const GatheredStackItem& Meat() const { return *meatPrefab; }
    WorkingSpot& Spot() const { return *workingSpot; }
    IngredientPile& Pile() const { return *stack; }

    bool CanWork() const override;
    ::TaskType TaskType() const override { return ::TaskType::AnimalStore; }
    Engine::Vec3 Position() const override;
    void ExecuteTask(EmployeeController& employee) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void CallNext(AnimalStack& line);
    Engine::Routine Churn(int meatCount);
    bool IsPlayerWithin(float distance) const;

    Engine::Ref<WorkingSpot> workingSpot;
    Engine::Ref<Engine::Object> inPoint;
    Engine::Ref<Engine::Object> outPoint;
    Engine::Ref<GatheredStackItem> meatPrefab;
    Engine::Ref<GatheredStackItem> goldMeatPrefab;
    Engine::Ref<IngredientPile> stack;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::AudioSource> audioSourceForMachine;
    Engine::Ref<Engine::ModelRenderer> beltRenderer;  // its second material runs the belt
    Engine::Ref<Engine::Animator> buildingAnimator;
    Engine::Ref<Engine::ParticleSystem> inParticle;
    Engine::Ref<Engine::ParticleSystem> outParticle;
    ENGINE_FIELDS(Slaughterhouse, Component, workingSpot, inPoint, outPoint, meatPrefab, goldMeatPrefab, stack,
                  audioSource, audioSourceForMachine, beltRenderer, buildingAnimator, inParticle, outParticle)

    std::vector<Engine::Ref<AnimalController>> animalList;  // on their way to the entrance
    float currentBeltSpeed = std::numeric_limits<float>::max();
    double lastInputTime = -std::numeric_limits<double>::infinity();
};
