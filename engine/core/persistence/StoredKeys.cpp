#include "engine/core/persistence/StoredKeys.h"

#include <algorithm>
#include <utility>

namespace torvek {

StoredKeys& StoredKeys::Add(std::string_view key, bool useGameId, bool isFamily, std::string type) {
    const auto entry = std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.key == key && entry.useGameId == useGameId && entry.isFamily == isFamily;
    });
    if (entry == entries.end()) {
        entries.push_back({std::string(key), useGameId, isFamily, {std::move(type)}});
    } else if (std::ranges::find(entry->types, type) == entry->types.end()) {
        entry->types.push_back(std::move(type));
    }
    return *this;
}

const std::vector<std::string>* StoredKeys::TypesOf(std::string_view key, bool useGameId) const {
    const Entry* entry = Find(key, useGameId);
    return entry ? &entry->types : nullptr;
}

const std::string* StoredKeys::ListedAs(std::string_view key, bool useGameId) const {
    const Entry* entry = Find(key, useGameId);
    return entry ? &entry->key : nullptr;
}

std::vector<std::string> StoredKeys::Examples(bool useGameId) const {
    std::vector<std::string> keys;
    for (const Entry& entry : entries) {
        if (entry.useGameId == useGameId) keys.push_back(entry.isFamily ? entry.key + "0f1e" : entry.key);
    }
    return keys;
}

// A key of its own goes before a family that its name happens to begin with.
const StoredKeys::Entry* StoredKeys::Find(std::string_view key, bool useGameId) const {
    const Entry* family = nullptr;
    for (const Entry& entry : entries) {
        if (entry.useGameId != useGameId) continue;
        if (!entry.isFamily && entry.key == key) return &entry;
        if (entry.isFamily && key.starts_with(entry.key) && key.size() > entry.key.size()) family = &entry;
    }
    return family;
}

}  // namespace torvek
