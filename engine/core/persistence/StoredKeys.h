#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/Serial.h"

namespace torvek {

// What the file of each key holds at its root, by the name that the save gives the root's type. Only with these does
// the store know that another key's file in a key's place is damage: its bytes alone are sound.
class StoredKeys {
public:
    // A key may hold any of the types that are added for it.
    template <class T>
    StoredKeys& Add(std::string_view key, bool useGameId) {
        return Add(key, useGameId, false, serial::StoredTypeName<T>());
    }

    // For the keys that are this one followed by an id, as a schedule day's.
    template <class T>
    StoredKeys& AddFamily(std::string_view prefix, bool useGameId) {
        return Add(prefix, useGameId, true, serial::StoredTypeName<T>());
    }

    // The types that the key's file may hold; null for a key that is not listed.
    const std::vector<std::string>* TypesOf(std::string_view key, bool useGameId) const;

    // The key as it is listed: itself, or the prefix of its family. Null for a key that is not listed.
    const std::string* ListedAs(std::string_view key, bool useGameId) const;

    // Each key, and one made up for each family, in the order in which they were added.
    std::vector<std::string> Examples(bool useGameId) const;

private:
    struct Entry {
        std::string key;
        bool useGameId;
        bool isFamily;
        std::vector<std::string> types;
    };

    StoredKeys& Add(std::string_view key, bool useGameId, bool isFamily, std::string type);
    const Entry* Find(std::string_view key, bool useGameId) const;

    std::vector<Entry> entries;
};

}  // namespace torvek
