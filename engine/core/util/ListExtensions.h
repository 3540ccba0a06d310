#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/util/RandomExtension.h"

// The list operations of the simulation. A key, score or test is anything invocable, `&Player::age` included, and
// "the default" of an item is its empty value: null for a pointer, 0 for a number.
namespace torvek::ListExtensions {

template <class List>
using ItemOf = std::iter_value_t<decltype(std::begin(std::declval<const List&>()))>;

template <class List, class Selector>
using KeyOf = std::decay_t<std::invoke_result_t<Selector&, const ItemOf<List>&>>;

namespace detail {

// Like `<`, but a true ordering even with NaN, which comes before every number.
template <class Key, std::size_t FIELD = 0>
bool IsBefore(const Key& a, const Key& b) {
    if constexpr (std::is_floating_point_v<Key>) {
        return a < b || (std::isnan(a) && !std::isnan(b));
    } else if constexpr (!requires { std::tuple_size<Key>::value; }) {
        return a < b;
    } else if constexpr (FIELD == std::tuple_size_v<Key>) {
        return false;
    } else {
        if (IsBefore(std::get<FIELD>(a), std::get<FIELD>(b))) return true;
        return !IsBefore(std::get<FIELD>(b), std::get<FIELD>(a)) && IsBefore<Key, FIELD + 1>(a, b);
    }
}

// Depends on the key's type alone, so that the whole engine shares a handful of sorts.
template <bool IS_DESCENDING, class Key>
void SortKeys(std::vector<std::pair<Key, std::size_t>>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
        return IS_DESCENDING ? IsBefore(b.first, a.first) : IsBefore(a.first, b.first);
    });
}

template <bool IS_DESCENDING, class List, class Selector>
std::vector<ItemOf<List>> Ordered(const List& list, Selector& key) {
    std::vector<std::pair<KeyOf<List, Selector>, std::size_t>> keys;
    keys.reserve(std::size(list));
    for (const auto& item : list) keys.emplace_back(std::invoke(key, item), keys.size());
    SortKeys<IS_DESCENDING>(keys);

    std::vector<ItemOf<List>> ordered;
    ordered.reserve(keys.size());
    for (const auto& entry : keys) ordered.push_back(std::begin(list)[entry.second]);
    return ordered;
}

}  // namespace detail

// A sorted copy in which equal keys keep their order. The key is computed once for each item, in list order, so it may
// be costly or draw random numbers. For a tie-break, give a std::pair or std::tuple.
template <class List, class Selector>
[[nodiscard]] std::vector<ItemOf<List>> OrderBy(const List& list, Selector key) {
    return detail::Ordered<false>(list, key);
}

template <class List, class Selector>
[[nodiscard]] std::vector<ItemOf<List>> OrderByDescending(const List& list, Selector key) {
    return detail::Ordered<true>(list, key);
}

template <class List, class Test>
[[nodiscard]] std::vector<ItemOf<List>> Where(const List& list, Test test) {
    std::vector<ItemOf<List>> passing;
    for (const auto& item : list) {
        if (std::invoke(test, item)) passing.push_back(item);
    }
    return passing;
}

// The first `count` items, or as many as there are.
template <class List>
[[nodiscard]] std::vector<ItemOf<List>> Take(const List& list, std::ptrdiff_t count) {
    const auto first = std::begin(list);
    return std::vector<ItemOf<List>>(first, std::next(first, std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list))));
}

template <class List>
ItemOf<List> FirstOrDefault(const List& list) {
    return std::empty(list) ? ItemOf<List>{} : *std::begin(list);
}

template <class List, class Test>
ItemOf<List> FirstOrDefault(const List& list, Test test) {
    for (const auto& item : list) {
        if (std::invoke(test, item)) return item;
    }
    return {};
}

// The first item with the highest score. Scores of 0 or less never win, on purpose: without a better one, the default.
template <class List, class Selector>
ItemOf<List> MaxByOrDefault(const List& list, Selector score) {
    const ItemOf<List>* best = nullptr;
    KeyOf<List, Selector> bestScore = 0;
    for (const auto& item : list) {
        const auto itemScore = std::invoke(score, item);
        if (itemScore > bestScore) {
            bestScore = itemScore;
            best = &item;
        }
    }
    return best ? *best : ItemOf<List>{};
}

// Adds in list order and in the type of the values; booleans count as 0 and 1.
template <class List, class Selector>
auto SumBy(const List& list, Selector value) {
    decltype(+KeyOf<List, Selector>{}) sum = 0;
    for (const auto& item : list) sum += std::invoke(value, item);
    return sum;
}

// -1 when the value is not there. Here and below, pointers are compared by address, not by id.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

template <class List, class Values>
bool ContainsAll(const List& source, const Values& values) {
    return std::all_of(std::begin(values), std::end(values),
                       [&](const auto& value) { return Contains(source, value); });
}

// Removes the first item that equals `match`, or passes it when it is a test, and tells whether there was one.
template <class Item, class Match>
bool RemoveFirst(std::vector<Item>& list, const Match& match) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Item& item) -> bool {
        if constexpr (std::is_invocable_v<const Match&, const Item&>) {
            return std::invoke(match, item);
        } else {
            return item == match;
        }
    });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class List>
bool isEmpty(const List& list) {
    return std::empty(list);
}

template <class Map, class Key>
typename Map::mapped_type GetValueOrDefault(const Map& dictionary, const Key& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Map::mapped_type{} : found->second;
}

// A random item, or the default for an empty list.
template <class List>
ItemOf<List> Sample(const List& list) {
    return RandomExtension::GetRandomElementOfList(list);
}

template <class List>
void Swap(List& list, std::size_t indexA, std::size_t indexB) {
    std::swap(list.at(indexA), list.at(indexB));
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) Swap(list, i, RandomExtension::NextInt(i));
}

// Moves the first `n` items to the end.
template <class List>
void Rotate(List& list, std::ptrdiff_t n) {
    const std::ptrdiff_t count = std::ssize(list);
    if (count > 0) std::rotate(list.begin(), list.begin() + (n % count + count) % count, list.end());
}

}  // namespace torvek::ListExtensions
