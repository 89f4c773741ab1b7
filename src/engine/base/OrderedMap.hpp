/*
 * Stores key and value pairs in one vector and finds them by comparing keys from the front. Adding
 * looks for the key first, which is what keeps keys unique. Iterators hand out pairs whose key can
 * be written, and nothing checks such a change, so callers must leave the key alone.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A map that keeps its entries in the order of adding, with the standard containers' interface. Look-ups
/// are linear, so it suits up to a few hundred entries; adding or erasing invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) {
            // A key listed twice keeps its first place and takes its last value: {a,1}, {b,2},
            // {a,3} gives a=3, b=2.
            insert_or_assign(key, value);
        }
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(const auto& key) { return std::find_if(begin(), end(), HasKey(key)); }
    const_iterator find(const auto& key) const { return std::find_if(begin(), end(), HasKey(key)); }
    bool contains(const auto& key) const { return find(key) != end(); }
    // A missing key has the index size(), for which the vector's own at throws std::out_of_range.
    Value& at(const auto& key) { return entries.at(IndexOf(key)).second; }
    const Value& at(const auto& key) const { return entries.at(IndexOf(key)).second; }

    // Builds an empty Value on each call, even when the key exists, so Value must be default
    // constructible.
    Value& operator[](const Key& key) { return emplace(key, Value()).first->second; }

    /// Leaves an existing entry as it is.
    std::pair<iterator, bool> emplace(Key key, Value value) {
        if (const auto found = find(key); found != end()) {
            return {found, false};
        }
        entries.emplace_back(std::move(key), std::move(value));
        // Asked for after the adding, which may have moved the entries to new storage.
        return {end() - 1, true};
    }

    /// An existing entry keeps its place.
    void insert_or_assign(Key key, Value value) {
        if (const auto found = find(key); found != end()) {
            found->second = std::move(value);
        } else {
            entries.emplace_back(std::move(key), std::move(value));
        }
    }

    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return 0;
        }
        entries.erase(found);
        return 1;
    }
    // Gives the entry after the erased one, from which a loop that erases must go on.
    iterator erase(const_iterator position) { return entries.erase(position); }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    static auto HasKey(const auto& key) {
        // Holds the key by reference, so the predicate must not outlive the caller's key.
        return [&key](const value_type& entry) { return entry.first == key; };
    }
    std::size_t IndexOf(const auto& key) const { return static_cast<std::size_t>(find(key) - begin()); }

    std::vector<value_type> entries;
};

} // namespace engine
