/*
 * Holds the numeric codes and the fixed names that the code on both sides of the format shares.
 * The enumerations are one byte wide because they are copied to and from the stream as they are,
 * so their values and width are part of the format. A value read from a stream need not be one of
 * those listed, and it is for the reader to check.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The codes and names of MS-NRBF, the format of the save files.
namespace torvek::serial::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

enum class Tag : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// PrimitiveArray must stay last, since the parser refuses any code above it.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// The kinds with lower bounds stand together at the end, so the parser finds them by comparing
// with SingleOffset.
enum class ArrayType : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

enum class Primitive : std::uint8_t {
    None = 0,  // ours: the value is a record of its own
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// The length of a text takes seven bits a byte; the eighth says that another byte follows.
constexpr int LENGTH_BITS = 7;
// This is 128: a byte below it ends the length, and the remainder by it is the byte's seven bits
// of length.
constexpr unsigned LENGTH_CONTINUES = 1 << LENGTH_BITS;

constexpr std::string_view LIBRARY = "Torvek, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view SYSTEM_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// In .NET names the number after the backtick tells how many type arguments follow.
constexpr std::string_view LIST = "System.Collections.Generic.List`1";
constexpr std::string_view LIST_ITEMS = "_items";
constexpr std::string_view LIST_SIZE = "_size";
constexpr std::string_view DICTIONARY = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view DICTIONARY_ENTRIES = "KeyValuePairs";
constexpr std::string_view ENTRY = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view ENTRY_KEY = "key";
constexpr std::string_view ENTRY_VALUE = "value";
constexpr std::string_view TUPLE = "System.Tuple`2";
constexpr std::string_view COMPARER = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr std::string_view ENUM_COMPARER = "System.Collections.Generic.ObjectEqualityComparer`1";
constexpr std::string_view TUPLE_FIRST = "m_Item1";
constexpr std::string_view TUPLE_SECOND = "m_Item2";
constexpr std::string_view BOXED_VALUE = "m_value";
// The field in which .NET keeps the number of an enumeration.
constexpr std::string_view ENUM_VALUE = "value__";
// C# names the field behind an automatic property Gold <Gold>k__BackingField.
constexpr std::string_view BACKING_FIELD_START = "<";
constexpr std::string_view BACKING_FIELD_END = ">k__BackingField";

}  // namespace torvek::serial::nrbf
