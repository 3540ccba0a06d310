/*
 * Maps recorded names to RecordType objects, so that a name leads to its factory.
 */
#include "platform/serial/Record.h"

#include <unordered_map>

namespace torvek::serial {
namespace {

// Filled before main() and only read afterwards.
std::unordered_map<std::string_view, const RecordType*>& Registry() {
    static std::unordered_map<std::string_view, const RecordType*> types;
    return types;
}

}  // namespace

RecordType::RecordType(std::string_view name, Factory create) : name(name), create(create) {
    // Keeps this object's address and a view of its name, so both must outlive the lookups. Of
    // constructs it in place, without a copy.
    Registry().emplace(name, this);
}

const RecordType* RecordType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace torvek::serial
