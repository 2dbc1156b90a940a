#pragma once

#include "game/Component/CurrencyObject.h"
#include "game/Interactables/ObjectPile.h"

/// Where sales and tips wait as bills, each worth 1, until the player comes and they go into the scene's wallet.
class MoneyPile : public ObjectPile {
public:
    /// A full pile still takes them.
    void AddMoney(int bills = 1);
    /// Shown and hidden bills.
    int Money() const { return Count() + hiddenMoney; }
    bool IsFullMoney() const { return Money() >= maxMoney; }
    int MaxMoney() const { return maxMoney; }
    void SetMaxMoney(int value) { maxMoney = value; }

private:
    void OnPlayerEnter() override;
    /// Sends a bill flying to the player, for show only.
    void Drop() override;
    Engine::Routine Collect();
    /// Bills taken at a time.
    int CollectRate() const;

    Engine::Ref<CurrencyObject> moneyPrefab;
    int maxPile = 120;  // bills shown
    int collectMultiplier = 2;
    int maxMoney = 1000;
    ENGINE_FIELDS(MoneyPile, ObjectPile, moneyPrefab, maxPile, collectMultiplier, maxMoney)

    int hiddenMoney = 0;
    bool isCollectingMoney = false;
    int currentTweenCount = 0;
    Engine::Ref<PlayerController> collector;  // who may have walked on by now
};
