#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

namespace torvek::serial {

class Record;
class Visitor;

// What the save files know of a class: its recorded name and how to make one. Defining it registers the class;
// the reader creates no others.
class RecordType {
public:
    using Factory = std::shared_ptr<Record> (*)();

    // `name` is the full recorded name, "TorvekEngine20.Models.SportsContract".
    template <class T>
    static RecordType Of(std::string_view name) {
        if constexpr (std::is_abstract_v<T>) {
            return RecordType(name, nullptr);
        } else {
            return RecordType(name, []() -> std::shared_ptr<Record> { return std::make_shared<T>(); });
        }
    }

    // The registered type of that name, or null.
    static const RecordType* Find(std::string_view name);

    RecordType(const RecordType&) = delete;
    RecordType& operator=(const RecordType&) = delete;

    const std::string_view name;
    const Factory create;  // null for an abstract class

private:
    RecordType(std::string_view name, Factory create);
};

// Base of everything that goes into a save file. Data that is only ever JSON (assets, requests) needs no base:
// any struct with a `void Fields(serial::Visitor&)` will do.
class Record {
public:
    virtual ~Record() = default;

    virtual const RecordType& GetRecordType() const = 0;

    // Names the fields in stored order, those of the base class first. This one list drives the binary save,
    // JSON and deep copies; it does nothing else and never depends on the values.
    virtual void Fields(Visitor& field) = 0;

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
};

}  // namespace torvek::serial

// In the public section of a record. Its source then defines Fields and, beside it, the type:
//     const serial::RecordType SportsContract::RECORD_TYPE = serial::RecordType::Of<SportsContract>("…");
#define SERIAL_RECORD()                                                  \
    static const ::torvek::serial::RecordType RECORD_TYPE;               \
    const ::torvek::serial::RecordType& GetRecordType() const override { \
        return RECORD_TYPE;                                              \
    }                                                                    \
    void Fields(::torvek::serial::Visitor& field) override

// After an enumeration, at namespace scope: the type name under which its values are saved.
#define SERIAL_ENUM(Enum, recordedName)                 \
    constexpr std::string_view RecordedEnumName(Enum) { \
        return recordedName;                            \
    }                                                   \
    static_assert(sizeof(Enum) == 4)
