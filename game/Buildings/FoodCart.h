#pragma once

#include <vector>

#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
class AudioSource;
class Image;
class Label;
}  // namespace Engine

class CustomerController;
class EmployeeController;
class FoodMachine;
class FoodStackItem;
class HUDMax;
class MoneyPile;
class TableSeat;
class Unlockable;
class Waypoints;
class WorkingSpot;

/// Calls customers into a queue, cooks their orders, takes their money and sends them to its seats. It is worked by
/// the player standing still on its spot and, once bought a second time, by a cook of its own.
class FoodCart : public Engine::Component {
public:
    void ChangeFood(FoodStackItem& food);
    /// Sets the tip at its seats and what is paid on top of the dish's price.
    void UpdatePrice(int tip, int price);
    int EffectivePrice() const;
    /// The first of its seats that is there and free, or null.
    TableSeat* GetSeat() const;

    /// The head of the queue, or null.
    CustomerController* FirstCustomer() const { return customerList.empty() ? nullptr : &*customerList.front(); }
    FoodMachine& Machine() const { return *foodMachine; }
    WorkingSpot& Spot() const { return *workingSpot; }
    MoneyPile& Pile() const { return *moneyPile; }
    EmployeeController& Cook() const { return *employee; }

    /// The template of the dish on sale.
    Engine::Ref<FoodStackItem> SelectFood;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLevelUp();
    void OnPlayerEnter();
    void OnPlayerExit();

    void SpawnCustomers();
    void SendToQueuePoint(int index) const;
    void Sell();
    void CookOrder();
    void Serve(FoodStackItem& portion);
    void CollectPayment(int price);
    Engine::Routine SeatFirstCustomer();
    void ShowPlayerCooking(bool cooking) const;

    float customerSpawnInterval = 3;  // seconds
    Engine::Ref<FoodMachine> foodMachine;
    Engine::Ref<WorkingSpot> workingSpot;
    Engine::Ref<MoneyPile> moneyPile;
    Engine::Ref<Engine::Object> spawnPoint;
    Engine::Ref<Engine::Object> despawnPoint;
    Engine::Ref<Engine::Object> quickSpawnPoint;  // for the first two of a queue
    Engine::Ref<Waypoints> queuePoints;
    Engine::Ref<Unlockable> unlockable;
    Engine::Ref<EmployeeController> employee;
    Engine::Ref<Engine::Animator> employeeAnimator;
    Engine::Ref<CustomerController> customerPrefab;
    float customerEatTime = 30;  // seconds
    Engine::Ref<Engine::AudioSource> audioSource;
    bool showMeatOnFryingPan = false;
    bool showFishOnFryingPan = false;
    bool showPotatoOnFryingPan = false;
    bool showPastaOnFryingPan = false;
    bool showDoughOnFryingPan = false;
    bool isCafe = false;
    std::vector<Engine::Ref<TableSeat>> seatList;  // in order of preference
    Engine::Ref<Engine::Image> foodImage;
    Engine::Ref<Engine::Label> priceText;
    ENGINE_FIELDS(FoodCart, Component, customerSpawnInterval, foodMachine, workingSpot, moneyPile, spawnPoint,
                  despawnPoint, quickSpawnPoint, queuePoints, unlockable, employee, employeeAnimator, customerPrefab,
                  customerEatTime, audioSource, showMeatOnFryingPan, showFishOnFryingPan, showPotatoOnFryingPan,
                  showPastaOnFryingPan, showDoughOnFryingPan, isCafe, seatList, foodImage, priceText, SelectFood)

    std::vector<Engine::Ref<CustomerController>> customerList;
    Engine::Ref<HUDMax> moneyEmoji;
    float spawnTimer = 0;
    int bonusPrice = 0;
};
