/*
 * Keeps a list of save keys with the root types that each may hold, and reads a file's bytes with
 * the reader stored beside the named type. Lookups go through Find, which tells a key of its own
 * from a member of a family and keeps keys with and without the game id apart. The list is to be
 * filled before it is used: TypesOf and ListedAs return pointers into it, which a later Add can
 * leave dangling.
 */
#include "engine/core/persistence/StoredKeys.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/Printable.h"

namespace torvek {

// A second type for a listed key extends its entry. A type name that is already there is skipped
// and keeps its first reader. Names and readers grow together, so one index serves both.
StoredKeys& StoredKeys::Add(std::string_view key, bool useGameId, bool isFamily, Type type) {
    auto entry = std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.key == key && entry.useGameId == useGameId && entry.isFamily == isFamily;
    });
    if (entry == entries.end()) entry = entries.insert(entry, {std::string(key), useGameId, isFamily, {}, {}});
    if (std::ranges::find(entry->types, type.name) == entry->types.end()) {
        entry->types.push_back(std::move(type.name));
        entry->readers.push_back(type.read);
    }
    return *this;
}

StoredKeys& StoredKeys::Require(std::string_view key) {
    required.emplace_back(key);
    return *this;
}

const std::string* StoredKeys::ListedAs(std::string_view key, bool useGameId) const {
    const Entry* entry = Find(key, useGameId);
    return entry ? &entry->key : nullptr;
}

// The ending makes the key longer than its prefix, as Find demands of a family's member: the
// prefix "day" gives "day0f1e".
std::vector<std::string> StoredKeys::Examples(bool useGameId) const {
    std::vector<std::string> keys;
    for (const Entry& entry : entries) {
        if (entry.useGameId == useGameId) keys.push_back(entry.isFamily ? entry.key + "0f1e" : entry.key);
    }
    return keys;
}

// A key of its own goes before a family that its name happens to begin with.
const StoredKeys::Entry* StoredKeys::Find(std::string_view key, bool useGameId) const {
    // A family is only remembered, since a key of its own may still follow. If two families fit,
    // the later one wins: with "a" and then "ab" listed, "abc" falls under "ab".
    const Entry* family = nullptr;
    for (const Entry& entry : entries) {
        if (entry.useGameId != useGameId) continue;
        if (!entry.isFamily && entry.key == key) return &entry;
        if (entry.isFamily && key.starts_with(entry.key) && key.size() > entry.key.size()) family = &entry;
    }
    return family;
}

const std::vector<std::string>* StoredKeys::TypesOf(std::string_view key, bool useGameId) const {
    const Entry* entry = Find(key, useGameId);
    return entry ? &entry->types : nullptr;
}

void StoredKeys::Read(std::string_view key, bool useGameId, std::string_view type, std::string_view bytes) const {
    Read(key, useGameId, type, bytes, false);
}

std::string StoredKeys::ReadAndWriteAgain(std::string_view key, bool useGameId, std::string_view type,
                                          std::string_view bytes) const {
    return Read(key, useGameId, type, bytes, true);
}

std::string StoredKeys::Read(std::string_view key, bool useGameId, std::string_view type, std::string_view bytes,
                             bool writeAgain) const {
    const Entry* entry = Find(key, useGameId);
    // An unlisted type gives the index past the end, which equals the size. The 0 for a missing
    // entry is never used as an index.
    const auto listed = entry ? std::ranges::find(entry->types, type) - entry->types.begin() : 0;
    if (!entry || listed == std::ssize(entry->types)) {
        throw std::invalid_argument(Printable(fmt::format("{} is not listed as holding a {}", key, type)));
    }
    return entry->readers.at(listed)(bytes, writeAgain);
}

}  // namespace torvek
