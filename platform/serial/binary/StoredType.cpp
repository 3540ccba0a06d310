/*
 * Works out the .NET type name and the type code under which a C++ shape is declared in a stream.
 * StoredType::Of picks by the kind of shape and calls itself, directly or through Generic, for the
 * types inside, so a nested container gets its full nested name. Shapes that cannot be saved end
 * in std::logic_error, as mistakes in the program and not in a save.
 */
#include "platform/serial/binary/StoredType.h"

#include <initializer_list>
#include <stdexcept>

namespace torvek::serial::nrbf {
namespace {

using Kind = Shape::Kind;

void RequireRecord(const StructShape& shape) {
    if (!shape.asRecord) throw std::logic_error("A struct that goes into a save must derive from serial::Record");
}

// "Name`2[[First, its library],[Second, its library]]"
StoredType Generic(std::string_view genericName, std::initializer_list<const Shape*> arguments) {
    // For a list of ints the loop adds [System.Int32, the system library], and a comma after the
    // opening bracket, and the last comma then becomes the closing bracket. There must be at least
    // one argument, or the opening bracket itself would be overwritten.
    std::string name = std::string(genericName) + '[';
    for (const Shape* shape : arguments) {
        const StoredType argument = StoredType::Of(*shape);
        name += '[' + argument.name + ", ";
        // Only the program's own classes and arrays of them have the type Class. A list of them is
        // still a system class, with the program's library named inside its brackets.
        name += argument.type == BinaryType::Class ? LIBRARY : SYSTEM_LIBRARY;
        name += "],";
    }
    name.back() = ']';
    return {BinaryType::SystemClass, name};
}

StoredType GenericOfPair(std::string_view genericName, const Shape& pair) {
    return Generic(genericName, {&pair.As<PairShape>().firstShape, &pair.As<PairShape>().secondShape});
}

StoredType OfEnum(const EnumShape& shape) {
    if (shape.recordedName.empty()) throw std::logic_error("An enumeration that goes into a save needs SERIAL_ENUM");
    return StoredType::OwnClass(shape.recordedName);
}

StoredType OfRecord(const StructShape& shape) {
    RequireRecord(shape);
    if (!shape.declaredType) return {BinaryType::Object, "System.Object"};
    return StoredType::OwnClass(shape.declaredType->name);
}

// Texts and objects can be null as they are.
StoredType OfOptional(const Shape& content) {
    // An optional int becomes a Nullable of System.Int32, while an optional text is declared as
    // plain System.String.
    const bool needsNullable = PrimitiveOf(content) != Primitive::None || content.kind == Kind::Enum;
    return needsNullable ? Generic("System.Nullable`1", {&content}) : StoredType::Of(content);
}

const Shape& KeyOf(const SequenceShape& map) {
    return map.item.As<PairShape>().firstShape;
}

}  // namespace

StoredType StoredType::Of(const Shape& shape) {
    const auto number = [&](const char* name) { return StoredType{BinaryType::Primitive, name, PrimitiveOf(shape)}; };
    switch (shape.kind) {
        case Kind::Bool: return number("System.Boolean");
        case Kind::Int: return number("System.Int32");
        case Kind::Int64: return number("System.Int64");
        case Kind::Float: return number("System.Single");
        case Kind::Double: return number("System.Double");
        case Kind::Text: return {BinaryType::String, "System.String"};
        case Kind::Enum: return OfEnum(shape.As<EnumShape>());
        case Kind::Struct: return OfRecord(shape.As<StructShape>());
        // A pointer is declared just like the struct it points to.
        case Kind::Pointer: return OfRecord(shape.As<PointerShape>().pointee);
        case Kind::Optional: return OfOptional(shape.As<OptionalShape>().content);
        case Kind::List: return Generic(LIST, {&shape.As<SequenceShape>().item});
        case Kind::Array: return Of(shape.As<SequenceShape>().item).Array();
        case Kind::Map: return GenericOfPair(DICTIONARY, shape.As<SequenceShape>().item);
        case Kind::Pair: return GenericOfPair(TUPLE, shape);
    }
    // Reached only by a kind with no case above. Without a default label, compilers can warn when
    // a new kind is left out.
    throw std::logic_error("Unknown shape");
}

StoredType StoredType::EntryOf(const SequenceShape& map) {
    return GenericOfPair(ENTRY, map.item);
}

StoredType StoredType::ComparerOf(const SequenceShape& map) {
    // The comparer's class depends on the key: enumerations get the object comparer, other keys
    // the generic one.
    return Generic(KeyOf(map).kind == Kind::Enum ? ENUM_COMPARER : COMPARER, {&KeyOf(map)});
}

StoredType StoredType::DeclaredComparerOf(const SequenceShape& map) {
    return Generic("System.Collections.Generic.IEqualityComparer`1", {&KeyOf(map)});
}

StoredType StoredType::Array() const {
    const std::string arrayName = name + "[]";
    switch (type) {
        case BinaryType::Primitive: return {BinaryType::PrimitiveArray, arrayName, primitive};
        case BinaryType::String: return {BinaryType::StringArray, arrayName};
        case BinaryType::Object: return {BinaryType::ObjectArray, arrayName};
        case BinaryType::Class: return {BinaryType::Class, arrayName};
        // Also takes arrays of arrays: an array of System.Int32[] is the system class
        // System.Int32[][].
        default: return {BinaryType::SystemClass, arrayName};
    }
}

Record& SavedRecordOf(Value object) {
    const auto& shape = object.shape.As<StructShape>();
    RequireRecord(shape);
    // The check above must come first, because asRecord is empty for a struct that is not a
    // Record.
    return *shape.asRecord(object.address);
}

}  // namespace torvek::serial::nrbf
