#pragma once
// A dictionary that enumerates in insertion order, for every dictionary the game
// iterates or writes out (saved texts, printable forms, pane tables). Entries
// are std::pair<const Key, Value>, as in the standard maps; a removed key's
// later re-insertion goes to the end.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
class OrderedDictionary {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedDictionary() = default;
  // The first occurrence of a key wins.
  OrderedDictionary(std::initializer_list<value_type> items) {
    for (const auto& item : items) TryAdd(item.first, item.second);
  }
  OrderedDictionary(const OrderedDictionary& other) {
    for (const auto& item : other.entries) TryAdd(item.first, item.second);
  }
  OrderedDictionary(OrderedDictionary&&) noexcept = default;
  OrderedDictionary& operator=(const OrderedDictionary& other) {
    if (this != &other) {
      OrderedDictionary copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

  size_t size() const { return entries.size(); }
  size_t Count() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() {
    index.clear();
    entries.clear();
  }

  // Adds the pair unless the key is present; true when it was added.
  bool TryAdd(const Key& key, Value value) {
    if (index.contains(key)) return false;
    entries.emplace_back(key, std::move(value));
    index.emplace(key, std::prev(entries.end()));
    return true;
  }
  // The value under the key, added with a default value at the end when absent.
  Value& operator[](const Key& key) {
    if (auto found = index.find(key); found != index.end()) return found->second->second;
    entries.emplace_back(key, Value{});
    index.emplace(key, std::prev(entries.end()));
    return entries.back().second;
  }
  bool Remove(const Key& key) {
    auto found = index.find(key);
    if (found == index.end()) return false;
    entries.erase(found->second);
    index.erase(found);
    return true;
  }

  bool ContainsKey(const Key& key) const { return index.contains(key); }
  // Null when absent.
  Value* Find(const Key& key) {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  const Value* Find(const Key& key) const {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  bool TryGetValue(const Key& key, Value& out) const {
    const Value* value = Find(key);
    if (value) out = *value;
    return value != nullptr;
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }

  // Same pairs in the same order.
  friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
    return a.entries == b.entries;
  }

 private:
  std::list<value_type> entries;
  std::unordered_map<Key, iterator, Hash, KeyEqual> index;
};
