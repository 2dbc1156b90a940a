#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "framework/Util/Capacity.h"
#include "framework/Util/Pool/IPoolObject.h"

namespace Quillbarn::Util {

/// Keeps up to a capacity of items, each either handed out (active) or waiting (inactive); the one returned last is
/// handed out first. An item that is destroyed behind the pool's back still takes up its place. Hooks may use the pool.
template <class T>
class PoolBase : public IPoolBase {
public:
    using Item = Engine::Ref<T>;
    using Generator = std::function<Item(const Item& origin)>;
    using Terminator = std::function<void(const Item&)>;

    static constexpr int Limit = ArrayLimit;

    const Item& Origin() const { return origin; }
    int Capacity() const { return capacity; }
    int ActiveCount() const { return static_cast<int>(actives.size()); }
    int InactiveCount() const { return static_cast<int>(inactives.size()); }
    int Count() const { return ActiveCount() + InactiveCount(); }
    int AvailableCount() const { return capacity - ActiveCount(); }
    int EmptyCount() const { return capacity - Count(); }

    /// The pool must not change while these two are walked.
    const std::vector<Item>& GetActives() const { return actives; }
    const std::vector<Item>& GetInactives() const { return inactives; }
    std::vector<Item> CloneActives() const { return actives; }
    std::vector<Item> CloneInactives() const { return inactives; }
    /// The last after sorting is handed out next.
    void SortInactives(const std::function<bool(const Item&, const Item&)>& before) {
        std::ranges::sort(inactives, before);
    }

    /// Empty when the pool is used up and may not grow, or the generator fails.
    Item Get(bool increaseCapacity) {
        Item item;
        if (!inactives.empty()) {
            item = inactives.back();
            inactives.pop_back();
        } else if (!MakeRoom(1, increaseCapacity) || !TryGenerate(item)) {
            return nullptr;
        }
        actives.push_back(item);
        GetEvent(item);
        return item;
    }

    /// Makes all of `count` waiting items or, without room for all, none. A failed one is not tried again.
    void Prepare(int count, bool increaseCapacity) {
        if (count <= 0 || !MakeRoom(count, increaseCapacity)) return;
        inactives.reserve(GetOptimalCapacity(InactiveCount() + count));
        for (int i = 0; i < count; ++i) {
            if (Item item; TryGenerate(item)) Shelve(item);
        }
    }

    // These ignore an item that the pool has not handed out, or does not hold.

    void Return(Item item) {
        if (Take(actives, item)) Shelve(item);
    }

    void ReturnAll() {
        for (const Item& item : CloneActives()) Return(item);
    }

    void Terminate(Item item) {
        if (Take(actives, item)) {
            ReturnEvent(item);
        } else if (!Take(inactives, item)) {
            return;
        }
        TerminateEvent(item);
    }

    bool Contains(const Item& item) const { return Holds(actives, item) || Holds(inactives, item); }

    void Return(Engine::Tracked* item) override { Return(Item(dynamic_cast<T*>(item))); }
    void Terminate(Engine::Tracked* item) override { Terminate(Item(dynamic_cast<T*>(item))); }
    bool Contains(Engine::Tracked* item) const override { return Contains(Item(dynamic_cast<T*>(item))); }

    /// Shrinking terminates the last waiting items. It does nothing below the number handed out, and throws below 0.
    virtual void Resize(int wanted, bool trimExcess) {
        if (wanted < 0) throw std::out_of_range("capacity");
        if (wanted > Limit) {
            return Engine::Log::Info(Engine::Text::Format("{0} : {1} greater than {2}({3}/{4})", "Resize", "capacity",
                                                          "Limit", wanted, Limit));
        }
        if (wanted < ActiveCount() || std::exchange(capacity, wanted) <= wanted) return;
        TerminateInactivesFrom(std::min(AvailableCount(), InactiveCount()));
        if (trimExcess) TrimExcess();
    }

    /// Terminates every item; the capacity stays.
    virtual void Clear(bool trimExcess) {
        for (const Item& item : CloneActives()) Terminate(item);
        TerminateInactivesFrom(0);
        if (trimExcess) TrimExcess();
    }

protected:
    /// The subclass's constructor ends with Open: until then its hooks could not be called.
    PoolBase(Item origin, Generator generator, Terminator terminator)
        : origin(origin), generator(std::move(generator)), terminator(std::move(terminator)) {
        if (!this->generator) throw std::invalid_argument("PoolBase : generator is null");
        if (!this->terminator) throw std::invalid_argument("PoolBase : terminator is null");
    }

    void Open(int firstCapacity) {
        Resize(firstCapacity, false);
        Prepare(firstCapacity, true);
    }

    virtual void OnGenerate(const Item&) {}
    virtual void OnGet(const Item&) {}
    virtual void OnReturn(const Item&) {}
    virtual void OnTerminate(const Item&) {}

    void TrimExcess() {
        actives.shrink_to_fit();
        inactives.shrink_to_fit();
        inactives.reserve(GetOptimalCapacity(InactiveCount()));
    }

    /// Never set, as opposed to destroyed.
    static bool IsTrueNull(const Item& item) { return item.Lifetime() == Engine::Handle(); }

private:
    static bool Holds(const std::vector<Item>& items, const Item& item) {
        return std::ranges::find(items, item.Lifetime(), &Item::Lifetime) != items.end();
    }

    static bool Take(std::vector<Item>& items, const Item& item) {
        return std::erase_if(items, [&item](const Item& other) { return other.Lifetime() == item.Lifetime(); }) > 0;
    }

    static void Tell(const Item& item, void (IPoolObject::*hook)()) {
        if (auto* listener = dynamic_cast<IPoolObject*>(item.Get())) (listener->*hook)();
    }

    static void SetOwnPool(const Item& item, IPoolBase* pool) {
        if (auto* listener = dynamic_cast<IPoolObject*>(item.Get())) listener->SetOwnPool(pool);
    }

    bool MakeRoom(int count, bool increaseCapacity) {
        if (increaseCapacity && EmptyCount() < count) {
            Resize(static_cast<int>(std::min<std::int64_t>(std::int64_t{capacity} + count, INT32_MAX)), false);
        }
        return EmptyCount() >= count;
    }

    void TerminateInactivesFrom(int first) {
        const std::vector<Item> leaving(inactives.begin() + first, inactives.end());
        inactives.resize(first);
        for (const Item& item : leaving) TerminateEvent(item);
    }

    bool TryGenerate(Item& item) {
        try {
            item = generator(origin);
            if (!IsTrueNull(item)) GenerateEvent(item);
            return !IsTrueNull(item);
        } catch (...) {
            Engine::Log::Exception("a pool's generator");
            if (!IsTrueNull(item)) TerminateEvent(item);
            return false;
        }
    }

    void Shelve(const Item& item) {
        ReturnEvent(item);
        inactives.push_back(item);
    }

    void GenerateEvent(const Item& item) {
        SetOwnPool(item, this);
        OnGenerate(item);
        Tell(item, &IPoolObject::OnGenerate);
    }

    void GetEvent(const Item& item) {
        OnGet(item);
        Tell(item, &IPoolObject::OnGet);
    }

    void ReturnEvent(const Item& item) {
        OnReturn(item);
        Tell(item, &IPoolObject::OnReturn);
    }

    void TerminateEvent(const Item& item) {
        Engine::Guarded("a pool's hook", [&] {
            OnTerminate(item);
            Tell(item, &IPoolObject::OnTerminate);
            SetOwnPool(item, nullptr);
        });
        Engine::Guarded("a pool's terminator", [&] { terminator(item); });
    }

    Item origin;
    Generator generator;
    Terminator terminator;
    std::vector<Item> actives;
    std::vector<Item> inactives;
    int capacity = 0;
};

}  // namespace Quillbarn::Util
