#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stack>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/tools/LazyRandom.h"
#include "engine/random/Random.h"

namespace Orvanta::Core::Tools::Extensions {

// The shared generator of the collection helpers. It is made with an unpredictable seed on first use unless
// SetSeed made it first; SetSeed makes the draws of Shuffle, GetShuffled, ShuffleDictionaryValues and
// GetRandom repeat for the same calls. The number helpers (MathExtensions) have a generator of their own.
class IEnumerableExtensions {
  public:
    static void SetSeed(std::int32_t seed);
    // A uniform integer with min <= result < max; min when they are equal. Throws engine::ArgumentError when
    // min is greater than max.
    static std::int32_t IntRandom(std::int32_t min, std::int32_t max);
    // The generator itself, the default source of the helpers below.
    static engine::IRandomSource& Random();
};

// A list read and written by position: std::vector, std::deque, std::array, std::span.
template <class L>
concept IndexedList = std::ranges::random_access_range<L> && requires(L& list, std::size_t i) {
    { list.size() } -> std::convertible_to<std::size_t>;
    list[i];
};

// An indexed list that can be made empty and appended to, so that a helper can return a new one of its type.
template <class L>
concept CreatableList = IndexedList<L> && std::default_initializable<L> &&
    requires(L& list, const std::ranges::range_value_t<L>& item) {
    list.push_back(item);
};

namespace detail {
// The size of a collection as the 32-bit count the draws use; throws std::length_error beyond it.
std::int32_t CountOf(std::size_t size);
}  // namespace detail

// Shuffles in place, Fisher-Yates from the end: for i from the last index down to 1, the entry at i trades
// places with the one at a position drawn from [0, i]. A list of n entries takes n - 1 draws.
template <IndexedList L>
void Shuffle(L& list, engine::IRandomSource& source = IEnumerableExtensions::Random()) {
    for (std::int32_t i = detail::CountOf(list.size()) - 1; i >= 1; --i) {
        const std::int32_t j = Tools::IntRandom(source, 0, i + 1);
        if (j != i) {
            using std::swap;
            swap(list[j], list[i]);
        }
    }
}

// A shallow copy of the same list type.
template <CreatableList L>
L CloneIList(const L& list) {
    L copy;
    for (const auto& item : list)
        copy.push_back(item);
    return copy;
}

// A shuffled copy; the list itself is unchanged.
template <CreatableList L>
L GetShuffled(const L& list, engine::IRandomSource& source = IEnumerableExtensions::Random()) {
    L copy = CloneIList(list);
    Shuffle(copy, source);
    return copy;
}

// A shuffled copy of any sequence, as a vector.
template <std::ranges::input_range R>
requires(!CreatableList<std::remove_cvref_t<R>>) std::vector<std::ranges::range_value_t<R>> GetShuffled(
    R&& sequence, engine::IRandomSource& source = IEnumerableExtensions::Random()) {
    std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
    Shuffle(copy, source);
    return copy;
}

// The same pairs in a new dictionary of the same type, inserted in a random order: each pair gets a random
// non-negative key and the pairs are stably sorted by it. It draws from the source it is given, or from a new
// unpredictably seeded generator, never from the shared one, so SetSeed does not make it repeatable.
template <class Map>
Map ShuffleDictionary(const Map& source, engine::IRandomSource& random) {
    std::vector<std::pair<std::uint32_t, const typename Map::value_type*>> keyed;
    keyed.reserve(source.size());
    for (const auto& pair : source)
        keyed.emplace_back(random.NextUInt32() >> 1, &pair);
    std::ranges::stable_sort(keyed, {}, &decltype(keyed)::value_type::first);
    Map shuffled;
    for (const auto& [key, pair] : keyed)
        shuffled.insert_or_assign(pair->first, pair->second);
    return shuffled;
}

template <class Map>
Map ShuffleDictionary(const Map& source) {
    engine::MersenneRandomSource random;
    return ShuffleDictionary(source, random);
}

// Keeps every key in its place and deals the values out to the keys in a random order.
template <class Map>
void ShuffleDictionaryValues(Map& dictionary,
                             engine::IRandomSource& source = IEnumerableExtensions::Random()) {
    std::vector<typename Map::mapped_type> values;
    values.reserve(dictionary.size());
    for (const auto& pair : dictionary)
        values.push_back(pair.second);
    Shuffle(values, source);
    std::size_t i = 0;
    for (auto& pair : dictionary)
        pair.second = std::move(values[i++]);
}

// An element drawn uniformly by position; the type's default value (null, zero, false) for an empty
// collection.
template <std::ranges::forward_range C>
std::ranges::range_value_t<C> GetRandom(const C& collection,
                                        engine::IRandomSource& source = IEnumerableExtensions::Random()) {
    const auto count = detail::CountOf(static_cast<std::size_t>(std::ranges::distance(collection)));
    const std::int32_t index = Tools::IntRandom(source, 0, count);
    if (count == 0)
        return {};
    return *std::ranges::next(std::ranges::begin(collection), index);
}

// An element drawn uniformly from those that `excluding` does not hold (by equality), by drawing again until
// one is found. The type's default value when nothing can be picked: when `excluding` holds as many elements
// as the collection (after one draw, whatever they are), or when every element is excluded.
template <std::ranges::forward_range C, std::ranges::forward_range E>
std::ranges::range_value_t<C> GetRandom(const C& collection, const E& excluding,
                                        engine::IRandomSource& source = IEnumerableExtensions::Random()) {
    const auto isExcluded = [&](const auto& item) {
        return std::ranges::find(excluding, item) != std::ranges::end(excluding);
    };
    const bool anyLeft = !std::ranges::all_of(collection, isExcluded);
    const auto excludingCount = std::ranges::distance(excluding);
    while (true) {
        auto picked = GetRandom(collection, source);
        if (excludingCount == std::ranges::distance(collection) || !anyLeft)
            return {};
        if (!isExcluded(picked))
            return picked;
    }
}

namespace detail {
// Rebuilds a stack from bottom to top, each entry passed through `transform`, which returns whether to keep
// it.
template <class T, class Container, class Transform>
void RebuildStack(std::stack<T, Container>& stack, Transform transform) {
    std::vector<T> topFirst;
    topFirst.reserve(stack.size());
    while (!stack.empty()) {
        topFirst.push_back(std::move(stack.top()));
        stack.pop();
    }
    for (auto entry = topFirst.rbegin(); entry != topFirst.rend(); ++entry) {
        if (transform(*entry))
            stack.push(std::move(*entry));
    }
}
}  // namespace detail

// Removes every entry equal to the element; the others keep their order, the top stays the top.
template <class T, class Container>
void RemoveElement(std::stack<T, Container>& stack, const T& element) {
    detail::RebuildStack(stack, [&](const T& entry) { return !(entry == element); });
}

// Puts newElement in the place of every entry equal to replaceElement.
template <class T, class Container>
void ReplaceElement(std::stack<T, Container>& stack, const T& replaceElement, const T& newElement) {
    detail::RebuildStack(stack, [&](T& entry) {
        if (entry == replaceElement)
            entry = newElement;
        return true;
    });
}

// Adds the pairs of `additional` whose keys the dictionary does not hold yet; existing values win.
template <class Map, class Additional>
void AddRange(Map& dictionary, const Additional& additional) {
    for (const auto& [key, value] : additional)
        dictionary.try_emplace(key, value);
}

// Sets every pair of `additional` by key: new keys are added, existing keys take its value.
template <class Map, class Additional>
void AddRangeWithOverride(Map& dictionary, const Additional& additional) {
    for (const auto& [key, value] : additional)
        dictionary.insert_or_assign(key, value);
}

// Whether the predicate holds for an element, tried by index from 0 with the count read before each step, so
// elements the predicate appends are tried too. False for an empty predicate. Allocates nothing.
template <IndexedList L, class Predicate>
bool AnyFor(const L& source, const Predicate& predicate) {
    if constexpr (requires { predicate == nullptr; }) {
        if (predicate == nullptr)
            return false;
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (predicate(source[i]))
            return true;
    }
    return false;
}

}  // namespace Orvanta::Core::Tools::Extensions
