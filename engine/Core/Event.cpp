/*
 * Keeps an event's listeners in a shared list and calls them in order. Removal only blanks an
 * entry's owner, and `Prune` erases the ownerless entries once no raise is running.
 */
#include "engine/Core/Event.h"

#include <algorithm>
#include <list>

#include "engine/Core/Log.h"

namespace Engine {

struct EventBase::List {
    struct Entry {
        Subscription id;
        Owner owner;
        Listener listener;
    };

    /// Entries are only marked during a raise, since one of them is running.
    template <class Predicate>
    void Remove(Predicate matches) {
        for (Entry& entry : entries) {
            if (matches(entry)) entry.owner = Owner();
        }
        Prune();
    }

    void Prune() {
        if (raising == 0) entries.remove_if([](const Entry& entry) { return !entry.owner.IsAlive(); });
    }

    std::list<Entry> entries;
    std::uint32_t lastId = 0;
    // A depth and not a flag: when a listener raises the same event, the inner raise ends at 1,
    // and nothing is erased until the outer one brings it to 0.
    int raising = 0;
};

Subscription EventBase::Add(Owner owner, Listener listener) {
    if (!list) list = std::make_shared<List>();
    list->Prune();
    // Counts from 1, as 0 is `Subscription::None`.
    const auto id = Subscription{++list->lastId};
    list->entries.push_back({id, owner, std::move(listener)});
    return id;
}

void EventBase::Unsubscribe(Subscription subscription) {
    if (list) list->Remove([subscription](const List::Entry& entry) { return entry.id == subscription; });
}

void EventBase::Unsubscribe(Owner owner) {
    if (list) list->Remove([owner](const List::Entry& entry) { return entry.owner == owner; });
}

void EventBase::Clear() {
    if (list) list->Remove([](const List::Entry&) { return true; });
}

void EventBase::Call(const void* arguments) const {
    if (!list) return;
    const std::shared_ptr<List> held = list;
    ++held->raising;
    auto entry = held->entries.begin();
    // The size is taken once: with two entries and a third added by a listener, `left` still runs
    // 2, 1, 0. A `std::list` keeps `entry` valid while it grows.
    for (size_t left = held->entries.size(); left > 0; --left, ++entry) {
        if (entry->owner.IsAlive()) Guarded("an event's listener", [&] { entry->listener(arguments); });
    }
    --held->raising;
    held->Prune();
}

}  // namespace Engine
