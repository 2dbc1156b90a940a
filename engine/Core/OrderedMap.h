#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small table that is walked in insertion order. Lookup is linear; adding or removing moves the other values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    /// Null for a missing key.
    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    /// Throws for a missing key.
    const Value& At(const auto& key) const { return Checked(Find(key)); }
    Value& At(const auto& key) { return Checked(Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Adds a default value for a missing key.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : entries.emplace_back(key, Value()).second;
    }

    bool Remove(const auto& key) {
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (!(entry->first == key)) continue;
            entries.erase(entry);
            return true;
        }
        return false;
    }

    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }
    bool IsEmpty() const { return entries.empty(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

private:
    template <class V>
    static V& Checked(V* value) {
        if (!value) throw std::out_of_range("the table has no such key");
        return *value;
    }

    std::vector<Entry> entries;
};

}  // namespace Engine
