#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek::serial {

// Describes a C++ type to the readers and writers, which therefore need not be templates. The kind tells which of
// the structs below a shape really is.
struct Shape {
    enum class Kind { Bool, Int, Int64, Float, Double, Text, Enum, Struct, Pointer, Optional, List, Array, Map, Pair };

    template <class Detailed>
    const Detailed& As() const {
        return static_cast<const Detailed&>(*this);
    }

    Kind kind;
};

// A field may be: bool, int, std::int64_t, float, double, std::string, an enumeration; a record or JSON struct by
// value; a std::shared_ptr to one (the way to share an object, or to hold a derived class); std::optional,
// std::vector, std::array or std::pair of these; an OrderedMap from text, int or an enumeration to these.
// A null in a file reads as empty into a std::string or a container; use std::optional where the two differ.
// A field is a data member, never a local: its address is still used after Fields has returned.
template <class T>
constexpr const Shape& ShapeOf();

// An untyped view of any value that has a shape.
struct Value {
    template <class T>
    static Value Of(const T& value) {
        return {const_cast<T*>(&value), ShapeOf<T>()};
    }

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }

    void* address;
    const Shape& shape;
};

// A borrowed function that gives a newly made item its value.
class Fill {
public:
    template <class Function>
    Fill(const Function& function)
        : function(&function),
          call([](const void* self, Value item) { (*static_cast<const Function*>(self))(item); }) {}

    void operator()(Value item) const { call(function, item); }

private:
    const void* function;
    void (*call)(const void* function, Value item);
};

struct EnumShape : Shape {
    std::string_view recordedName;  // empty without SERIAL_ENUM
    int (*get)(const void* value);
    void (*set)(void* value, int number);
};

// A record or a JSON struct.
struct StructShape : Shape {
    const RecordType* declaredType;     // null for a JSON struct, and for a base class that has no recorded name
    Record* (*asRecord)(void* object);  // null for a JSON struct
    void (*fields)(void* object, Visitor& field);
};

struct PointerShape : Shape {
    // Its address is null when the pointer is.
    Value Target(const void* pointer) const { return {get(pointer), pointee}; }

    const StructShape& pointee;
    void* (*get)(const void* pointer);
    // `object` is empty, a Record, or what `createStruct` gave. False when it is a record of an unrelated class.
    bool (*assign)(void* pointer, const std::shared_ptr<void>& object);
    std::shared_ptr<void> (*createStruct)();  // null for records, which their RecordType makes
};

struct OptionalShape : Shape {
    // Its address is null when there is no value.
    Value Content(void* optional) const { return {get(optional), content}; }

    const Shape& content;
    void* (*get)(void* optional);
    void (*reset)(void* optional, bool toDefaultValue);
};

// A list, an array, or a map, whose items are pairs.
struct SequenceShape : Shape {
    Value Item(const void* sequence, std::size_t index) const { return {const_cast<void*>(at(sequence, index)), item}; }

    // Fills the item of an array at that index; a list or a map gets a new item at its end.
    void Put(void* sequence, std::size_t index, Fill fill) const;

    const Shape& item;
    std::size_t (*size)(const void* sequence);
    const void* (*at)(const void* sequence, std::size_t index);
    void (*clear)(void* sequence);              // null for an array
    void (*append)(void* sequence, Fill fill);  // null for an array
};

struct PairShape : Shape {
    const Shape& firstShape;
    const Shape& secondShape;
    Value (*first)(void* pair);
    Value (*second)(void* pair);
};

namespace detail {

using Kind = Shape::Kind;

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <class T>
concept HasFields = requires(T& object, Visitor& field) {
    object.Fields(field);
};

template <class T>
concept InsertionOrderedMap = requires(const T& map) {
    typename T::mapped_type;
    map.nth(0);
};

template <class T>
struct Describe {
    static_assert(sizeof(T) == 0, "This type cannot be a field: see the list over ShapeOf");
};

template <Kind kind>
struct Scalar {
    static constexpr Shape SHAPE{kind};
};

// clang-format off
template <> struct Describe<bool> : Scalar<Kind::Bool> {};
template <> struct Describe<int> : Scalar<Kind::Int> {};
template <> struct Describe<std::int64_t> : Scalar<Kind::Int64> {};
template <> struct Describe<float> : Scalar<Kind::Float> {};
template <> struct Describe<double> : Scalar<Kind::Double> {};
template <> struct Describe<std::string> : Scalar<Kind::Text> {};
// clang-format on

template <Enumeration T>
struct Describe<T> {
    static constexpr std::string_view Name() {
        if constexpr (requires { RecordedEnumName(T{}); }) return RecordedEnumName(T{});
        return {};
    }
    static int Get(const void* value) { return static_cast<int>(*static_cast<const T*>(value)); }
    static void Set(void* value, int number) { *static_cast<T*>(value) = static_cast<T>(number); }

    static constexpr EnumShape SHAPE{{Kind::Enum}, Name(), Get, Set};
};

template <HasFields T>
struct Describe<T> {
    static constexpr const RecordType* DeclaredType() {
        if constexpr (requires { T::RECORD_TYPE; }) return &T::RECORD_TYPE;
        return nullptr;
    }
    static Record* AsRecord(void* object) {
        if constexpr (std::is_base_of_v<Record, T>) return static_cast<T*>(object);
        return nullptr;
    }
    static void Fields(void* object, Visitor& field) { static_cast<T*>(object)->Fields(field); }

    static constexpr StructShape SHAPE{
        {Kind::Struct}, DeclaredType(), std::is_base_of_v<Record, T> ? AsRecord : nullptr, Fields};
};

template <class T>
struct Describe<std::shared_ptr<T>> {
    using Pointer = std::shared_ptr<T>;
    using Object = std::remove_const_t<T>;
    static_assert(HasFields<Object>, "A std::shared_ptr field points to a record or JSON struct: include its header");
    static constexpr bool IS_RECORD = std::is_base_of_v<Record, Object>;

    static void* Get(const void* pointer) { return const_cast<Object*>(static_cast<const Pointer*>(pointer)->get()); }
    static bool Assign(void* pointer, const std::shared_ptr<void>& object) {
        T* target = nullptr;
        if constexpr (IS_RECORD) {
            target = dynamic_cast<T*>(static_cast<Record*>(object.get()));
        } else {
            target = static_cast<T*>(object.get());
        }
        *static_cast<Pointer*>(pointer) = target ? Pointer(object, target) : nullptr;
        return target || !object;
    }
    static std::shared_ptr<void> CreateStruct() {
        if constexpr (!IS_RECORD) return std::make_shared<Object>();
        return nullptr;
    }

    static constexpr PointerShape SHAPE{
        {Kind::Pointer}, Describe<Object>::SHAPE, Get, Assign, IS_RECORD ? nullptr : CreateStruct};
};

template <class T>
struct Describe<std::optional<T>> {
    static void* Get(void* optional) {
        auto& self = *static_cast<std::optional<T>*>(optional);
        return self ? &*self : nullptr;
    }
    static void Reset(void* optional, bool toDefaultValue) {
        auto& self = *static_cast<std::optional<T>*>(optional);
        self.reset();
        if (toDefaultValue) self.emplace();
    }

    static constexpr OptionalShape SHAPE{{Kind::Optional}, Describe<T>::SHAPE, Get, Reset};
};

template <class Sequence>
std::size_t SizeOf(const void* sequence) {
    return static_cast<const Sequence*>(sequence)->size();
}

template <class Sequence>
void Clear(void* sequence) {
    static_cast<Sequence*>(sequence)->clear();
}

// The items of a std::vector<bool> have no address, so these stand in for them.
inline constexpr bool BOOLEANS[] = {false, true};

template <class T>
struct Describe<std::vector<T>> {
    using List = std::vector<T>;

    static const void* At(const void* list, std::size_t index) {
        const List& self = *static_cast<const List*>(list);
        if constexpr (std::is_same_v<T, bool>) {
            return &BOOLEANS[self[index]];
        } else {
            return &self[index];
        }
    }
    static void Append(void* list, Fill fill) {
        T item{};
        fill(Value::Of(item));
        static_cast<List*>(list)->push_back(std::move(item));
    }

    static constexpr SequenceShape SHAPE{{Kind::List}, Describe<T>::SHAPE, SizeOf<List>, At, Clear<List>, Append};
};

template <class T, std::size_t length>
struct Describe<std::array<T, length>> {
    using Array = std::array<T, length>;

    static const void* At(const void* array, std::size_t index) { return &(*static_cast<const Array*>(array))[index]; }

    static constexpr SequenceShape SHAPE{{Kind::Array}, Describe<T>::SHAPE, SizeOf<Array>, At, nullptr, nullptr};
};

template <class A, class B>
struct Describe<std::pair<A, B>> {
    static Value First(void* pair) { return Value::Of(static_cast<std::pair<A, B>*>(pair)->first); }
    static Value Second(void* pair) { return Value::Of(static_cast<std::pair<A, B>*>(pair)->second); }

    static constexpr PairShape SHAPE{{Kind::Pair}, Describe<A>::SHAPE, Describe<B>::SHAPE, First, Second};
};

template <InsertionOrderedMap Map>
struct Describe<Map> {
    using Key = typename Map::key_type;
    using Entry = std::pair<Key, typename Map::mapped_type>;
    static_assert(std::is_same_v<Key, std::string> || std::is_same_v<Key, int> || std::is_enum_v<Key>,
                  "The key of a map is text, an int or an enumeration");

    static const void* At(const void* map, std::size_t index) { return &*static_cast<const Map*>(map)->nth(index); }
    static void Append(void* map, Fill fill) {
        Entry entry{};
        fill(Value::Of(entry));
        static_cast<Map*>(map)->insert_or_assign(std::move(entry.first), std::move(entry.second));
    }

    static constexpr SequenceShape SHAPE{{Kind::Map}, Describe<Entry>::SHAPE, SizeOf<Map>, At, Clear<Map>, Append};
};

}  // namespace detail

template <class T>
constexpr const Shape& ShapeOf() {
    return detail::Describe<T>::SHAPE;
}

}  // namespace torvek::serial
