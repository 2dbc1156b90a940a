#pragma once

#include <vector>

#include "engine/Render/ModelRenderer.h"
#include "game/Controllers/Walker.h"

namespace Engine {
class Animator;
}

class CustomerStack;
class FoodStackItem;
class HUDEmojiBubble;
class TableSeat;

/// Queues, orders, eats at a seat, tips and walks out of the map, where it is destroyed.
class CustomerController : public Walker {
public:
    void Spawn(Engine::Vec3 position) { agent->Warp(position); }
    /// Walks to its place in the queue and turns the way that the point does. The first orders when it gets there.
    void UpdateQueue(const Engine::Object& queuePoint, bool isFirst);
    /// Takes one portion onto its tray.
    void FillOrder(FoodStackItem& portion);
    /// Goes to eat at the seat or, without one, out.
    void CompleteOrder(TableSeat* seat);
    // A meal step by step, for a table that sets the pace.
    /// Carries its tray to the seat, and ends when it sits there.
    Engine::Routine SitDown(Engine::Ref<Engine::Object> seat);
    /// The top portion of its tray, or null.
    FoodStackItem* PutDownFood();
    void StartMeal();
    /// Gets up and walks out.
    void LeaveSeat();

    void ExitStore() { StartRoutine(WalkOut()); }
    /// The bubble that says that no seat is free.
    void ShowNoSheetEmoji();
    void HideNoSheetEmoji();

    Engine::Vec3 ExitPoint() const { return exitPoint; }
    void SetExitPoint(Engine::Vec3 value) { exitPoint = value; }
    /// Portions still to be served.
    int OrderCount() const { return orderCount; }
    bool HasOrder() const { return orderCount > 0; }
    bool ReadyToEat() const { return readyToEat; }
    void SetReadyToEat(bool value) { readyToEat = value; }

    float EatingTime = 30;  ///< Seconds.

private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Routine StandInLine(Engine::Vec3 facing, bool isFirst);
    Engine::Routine EatAt(Engine::Ref<TableSeat> seat);
    Engine::Routine WalkOut();
    void ClearTray();

    int maxOrder = 5;
    Engine::Ref<CustomerStack> stack;
    // One body that takes one of the models, since a customer is made anew for every visit.
    Engine::Ref<Engine::ModelRenderer> body;
    std::vector<Engine::Asset<Engine::Model>> skinList;
    std::vector<Engine::Material> materialList;
    ENGINE_FIELDS(CustomerController, Walker, maxOrder, stack, body, skinList, materialList, EatingTime)

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<FoodStackItem> food;  // the last portion served
    Engine::Ref<HUDEmojiBubble> noSheetEmoji;
    Engine::RoutineHandle queueing;
    Engine::Vec3 exitPoint{0};
    int orderCount = 0;
    float idleTimer = 0;
    bool readyToEat = false;
    bool isFoodServing = false;  // from the complete order to the end of the meal
};
