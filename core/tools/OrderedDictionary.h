#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Orvanta::Core::Tools {

// A dictionary that enumerates its pairs in the order their keys were first added, which the shuffle helpers,
// the number tables read from text and the serializable dictionaries rely on. Removing a pair keeps the order
// of the others. Lookups are hashed.
//
// Its members carry the standard containers' names so that it works with range-for, the standard algorithms
// and the helpers that accept any map.
template <class TKey, class TValue>
class OrderedDictionary {
  public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<const TKey, TValue>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;
    using size_type = std::size_t;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<value_type> pairs) {
        for (const auto& pair : pairs)
            Add(pair.first, pair.second);
    }
    OrderedDictionary(const OrderedDictionary& other) { CopyPairs(other); }
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            clear();
            CopyPairs(other);
        }
        return *this;
    }
    // Moving a list keeps its elements where they are, so the index stays valid.
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    size_type size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void reserve(size_type count) { _index.reserve(count); }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool contains(const TKey& key) const { return _index.contains(key); }
    iterator find(const TKey& key) {
        auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const TKey& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? end() : const_iterator(found->second);
    }

    // The value of a key; throws std::out_of_range when the key is absent.
    TValue& at(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).at(key)); }
    const TValue& at(const TKey& key) const {
        auto found = _index.find(key);
        if (found == _index.end())
            throw std::out_of_range("The key is not in the dictionary");
        return found->second->second;
    }
    // The value of a key, added at the end with the default value when absent.
    TValue& operator[](const TKey& key) { return try_emplace(key).first->second; }

    // Adds the pair at the end unless the key is present; the bool says whether it was added.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const TKey& key, Args&&... args) {
        auto found = _index.find(key);
        if (found != _index.end())
            return {found->second, false};
        auto added = _entries.emplace(_entries.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                      std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }
    // Sets the value of a present key in its place, or adds the pair at the end.
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const TKey& key, V&& value) {
        auto result = try_emplace(key, std::forward<V>(value));
        if (!result.second)
            result.first->second = std::forward<V>(value);
        return result;
    }
    // Adds a new pair; throws std::invalid_argument when the key is already present.
    void Add(const TKey& key, TValue value) {
        if (!try_emplace(key, std::move(value)).second)
            throw std::invalid_argument("An item with the same key has already been added");
    }

    // Removes the pair of a key; returns the number removed (0 or 1).
    size_type erase(const TKey& key) {
        auto found = _index.find(key);
        if (found == _index.end())
            return 0;
        _entries.erase(found->second);
        _index.erase(found);
        return 1;
    }

  private:
    void CopyPairs(const OrderedDictionary& other) {
        _index.reserve(other.size());
        for (const auto& pair : other)
            try_emplace(pair.first, pair.second);
    }

    std::list<value_type> _entries;
    std::unordered_map<TKey, iterator> _index;
};

}  // namespace Orvanta::Core::Tools
