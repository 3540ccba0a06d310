#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/serial/Visitor.h"

// The three things that a field list is good for: save files (MS-NRBF), JSON and deep copies.
namespace torvek::serial {

// The bytes or the text are damaged, or do not fit the fields.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The stream is sound, but its root object is not of the type that was asked for.
struct WrongTypeError : FormatError {
    using FormatError::FormatError;
};

std::string WriteBinary(Value root);
void ReadBinary(std::string_view bytes, Value root);
bool IsWellFormed(std::string_view bytes);  // as a stream, whatever types it holds
// Well formed, and every class that it describes is one that ReadBinary knows, or one that it passes over unread.
bool HoldsKnownClassesOnly(std::string_view bytes);
// The name that such a stream gives the type of its root, as "System.String" or "TorvekEngine20.Models.Scout"; nothing
// for a stream that is not one.
std::optional<std::string> FindKnownRootType(std::string_view bytes);
// The same for a stream that WriteBinary made, which holds its root first: only that record is read.
std::string WrittenRootType(std::string_view bytes);
// While one lives, ReadBinary on this thread also refuses a stream that describes a class that HoldsKnownClassesOnly
// would not pass, even where nothing reads it: for a check that reads each file whole, and parses it once.
class OnlyKnownClasses {
public:
    OnlyKnownClasses();
    ~OnlyKnownClasses();
    OnlyKnownClasses(const OnlyKnownClasses&) = delete;
    OnlyKnownClasses& operator=(const OnlyKnownClasses&) = delete;

private:
    const bool wasOnly;
};
// The name under which a save records a root of this type, a record's being that of the class declared.
std::string StoredTypeName(const Shape& shape);
std::string WriteJson(Value root);
void ReadJson(std::string_view text, Value root);
// As ReadJson, for a text that is read again and again, as an asset is each time the engine starts: the tree parsed
// last under each name is kept, and read again while the text is the same.
void ReadKeptJson(std::string_view name, std::string_view text, Value root);
void Copy(Value from, Value to);

template <class T>
std::string StoredTypeName() {
    return StoredTypeName(ShapeOf<T>());
}

template <class T>
std::string ToBinary(const T& root) {
    return WriteBinary(Value::Of(root));
}

// For a record, ask for `std::shared_ptr<Record>`.
template <class T>
T FromBinary(std::string_view bytes) {
    T root{};
    ReadBinary(bytes, Value::Of(root));
    return root;
}

template <class T>
std::string ToJson(const T& root) {
    return WriteJson(Value::Of(root));
}

template <class T>
T FromJson(std::string_view text) {
    T root{};
    ReadJson(text, Value::Of(root));
    return root;
}

// A copy of every listed field that shares no object with the original. Objects keep their class, and one that the
// original holds twice is held twice by the copy.
template <class T>
T DeepCopy(const T& original) {
    T copy{};
    Copy(Value::Of(original), Value::Of(copy));
    return copy;
}

}  // namespace torvek::serial
