#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/Serial.h"

namespace torvek {

// What the file of each key holds at its root, by the name that the save gives the root's type. Only with these does
// the store know that another key's file in a key's place is damage: its bytes alone are sound. They also read a file
// as its key's load reads it, so that a value of another type than its field, anywhere in it, is found before the
// career is played.
class StoredKeys {
public:
    // A key may hold any of the types that are added for it.
    template <class T>
    StoredKeys& Add(std::string_view key, bool useGameId) {
        return Add(key, useGameId, false, {serial::StoredTypeName<T>(), &ReadAs<T>});
    }

    // For the keys that are this one followed by an id, as a schedule day's.
    template <class T>
    StoredKeys& AddFamily(std::string_view prefix, bool useGameId) {
        return Add(prefix, useGameId, true, {serial::StoredTypeName<T>(), &ReadAs<T>});
    }

    // A key of the slot that every founded career holds, as its coach: a backup that lacks it cannot be restored.
    StoredKeys& Require(std::string_view key);
    const std::vector<std::string>& RequiredInSlot() const { return required; }

    // The types that the key's file may hold; null for a key that is not listed.
    const std::vector<std::string>* TypesOf(std::string_view key, bool useGameId) const;

    // Reads the bytes of a file of the key, whose root is of the type named, to the end as the key's load does, and
    // drops what it read. Throws what that load would log; std::invalid_argument for a type that the key does not list.
    // Making records draws their ids from this thread's dice.
    void Read(std::string_view key, bool useGameId, std::string_view type, std::string_view bytes) const;

    // The same, and gives what a save of the value read would write.
    std::string ReadAndWriteAgain(std::string_view key, bool useGameId, std::string_view type,
                                  std::string_view bytes) const;

    // The key as it is listed: itself, or the prefix of its family. Null for a key that is not listed.
    const std::string* ListedAs(std::string_view key, bool useGameId) const;

    // Each key, and one made up for each family, in the order in which they were added.
    std::vector<std::string> Examples(bool useGameId) const;

private:
    using Reader = std::string (*)(std::string_view bytes, bool writeAgain);

    struct Type {
        std::string name;
        Reader read;
    };

    struct Entry {
        std::string key;
        bool useGameId;
        bool isFamily;
        std::vector<std::string> types;
        std::vector<Reader> readers;  // one for each type
    };

    // As the store's load of a T: into an empty root, with the reader of every save.
    template <class T>
    static std::string ReadAs(std::string_view bytes, bool writeAgain) {
        T root{};
        serial::ReadBinary(bytes, serial::Value::Of(root));
        return writeAgain ? serial::ToBinary(root) : std::string();
    }

    StoredKeys& Add(std::string_view key, bool useGameId, bool isFamily, Type type);
    const Entry* Find(std::string_view key, bool useGameId) const;
    std::string Read(std::string_view key, bool useGameId, std::string_view type, std::string_view bytes,
                     bool writeAgain) const;

    std::vector<Entry> entries;
    std::vector<std::string> required;
};

}  // namespace torvek
