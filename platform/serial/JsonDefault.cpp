/*
 * Maps the address of a declared type's shape to the class that JSON creates for it.
 */
#include "platform/serial/JsonDefault.h"

#include <unordered_map>

namespace torvek::serial {
namespace {

// Filled before main() and only read afterwards.
std::unordered_map<const Shape*, const RecordType*>& Registry() {
    static std::unordered_map<const Shape*, const RecordType*> defaults;
    return defaults;
}

}  // namespace

JsonDefault::JsonDefault(const Shape& declared, const RecordType& concrete) {
    // The first registration for a shape stays, as emplace ignores later ones. Only addresses are
    // stored.
    Registry().emplace(&declared, &concrete);
}

const RecordType* JsonDefault::Find(const Shape& declared) {
    const auto found = Registry().find(&declared);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace torvek::serial
