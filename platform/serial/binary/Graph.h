#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "platform/serial/binary/Nrbf.h"

namespace torvek::serial::nrbf {

// One stored value.
struct Cell {
    enum class Type : std::uint8_t { Null, Bool, Integer, Real, Text, Object, Reference, Unused };

    std::string_view Text() const { return {characters, count}; }

    Type type = Type::Null;
    std::uint32_t count = 1;  // the bytes of a text, or how many nulls in a row this stands for
    union {
        std::int64_t integer = 0;  // also a bool, the index of an object and the id in a reference
        double real;
        const char* characters;
    };
};

// A class as the stream describes it.
struct Layout {
    std::size_t index;
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<Primitive> memberPrimitives;
};

// An instance of a class, or an array.
struct Object {
    const Layout* layout;  // null for an array
    std::uint32_t firstCell;
    std::uint32_t cellCount;
};

// Everything that a stream holds, checked and with its references resolved, but not yet given to any C++ type.
// Its size is in proportion to the stream's, whatever lengths that claims. Texts point into the stream's bytes.
struct Graph {
    // Throws FormatError.
    static Graph Parse(std::string_view bytes);

    std::span<const Cell> CellsOf(const Object& object) const {
        return std::span(cells).subspan(object.firstCell, object.cellCount);
    }

    Cell root;
    std::deque<Layout> layouts;
    std::vector<Object> objects;
    std::vector<Cell> cells;
};

}  // namespace torvek::serial::nrbf
