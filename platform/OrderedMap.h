#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

namespace torvek {

// A map that is walked, saved and loaded in insertion order, so that results never depend on a hash.
// Its iterators give const pairs: change a value through `map[key]`, `map.at(key)` or `iterator.value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

}  // namespace torvek
