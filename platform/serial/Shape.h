#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek::serial {

// Describes a C++ type to the readers and writers, which therefore need not be templates.
struct Shape {};

// A field may be: bool, int, std::int64_t, float, double, std::string, an enumeration; a record or JSON struct by
// value; a std::shared_ptr to one (the way to share an object, or to hold a derived class); std::optional,
// std::vector, std::array or std::pair of these; an OrderedMap from text, int or an enumeration to these.
// A null in a file reads as empty into a std::string or a container; use std::optional where the two differ.
template <class T>
const Shape& ShapeOf() {
    static constexpr Shape shape;
    return shape;
}

// An untyped view of any value that has a shape.
struct Value {
    template <class T>
    static Value Of(const T& value) {
        return {const_cast<T*>(&value), ShapeOf<T>()};
    }

    void* address;
    const Shape& shape;
};

}  // namespace torvek::serial
