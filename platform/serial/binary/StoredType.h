#pragma once

#include <string>

#include "platform/serial/Shape.h"
#include "platform/serial/binary/Nrbf.h"

namespace torvek::serial::nrbf {

// How a stream declares a member or the items of an array.
struct StoredType {
    // Throws std::logic_error for what cannot be saved: a JSON struct, or an enumeration without a recorded name.
    static StoredType Of(const Shape& shape);

    // For a map: its KeyValuePair, the comparer of its keys, and the interface that it declares for that comparer.
    static StoredType EntryOf(const SequenceShape& map);
    static StoredType ComparerOf(const SequenceShape& map);
    static StoredType DeclaredComparerOf(const SequenceShape& map);

    static StoredType OwnClass(std::string_view name) { return {BinaryType::Class, std::string(name)}; }

    StoredType Array() const;

    BinaryType type;
    std::string name;
    Primitive primitive = Primitive::None;  // of a primitive, or of an array of them
};

// None for whatever is not a bool or a number.
constexpr Primitive PrimitiveOf(const Shape& shape) {
    switch (shape.kind) {
        case Shape::Kind::Bool: return Primitive::Boolean;
        case Shape::Kind::Int: return Primitive::Int32;
        case Shape::Kind::Int64: return Primitive::Int64;
        case Shape::Kind::Float: return Primitive::Single;
        case Shape::Kind::Double: return Primitive::Double;
        default: return Primitive::None;
    }
}

// Throws std::logic_error when the object is a JSON struct.
Record& SavedRecordOf(Value object);

}  // namespace torvek::serial::nrbf
