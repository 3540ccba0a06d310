#pragma once

#include <string_view>

#include "platform/serial/Shape.h"

namespace torvek::serial {

// One entry of a field list.
struct Field {
    std::string_view name;      // empty when the field is not saved
    std::string_view jsonName;  // empty when the field is not part of the JSON
    bool isBackingField;        // saved as "<name>k__BackingField"
    void* value;
    const Shape& shape;
};

// What a record hands its fields to. Include this from sources only: headers need no more than Record.h.
class Visitor {
public:
    // A field that is saved and sent under its name.
    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit({name, name, false, &value, ShapeOf<T>()});
    }

    // The same, but saved as "<name>k__BackingField". The reader takes either spelling for any field.
    template <class T>
    void Property(std::string_view name, T& value) {
        Visit({name, name, true, &value, ShapeOf<T>()});
    }

    // A field whose JSON name differs from its saved name.
    template <class T>
    void Renamed(std::string_view name, std::string_view jsonName, T& value) {
        Visit({name, jsonName, false, &value, ShapeOf<T>()});
    }

    template <class T>
    void SaveOnly(std::string_view name, T& value) {
        Visit({name, {}, false, &value, ShapeOf<T>()});
    }

    template <class T>
    void JsonOnly(std::string_view jsonName, T& value) {
        Visit({{}, jsonName, false, &value, ShapeOf<T>()});
    }

protected:
    virtual ~Visitor() = default;
    virtual void Visit(const Field& field) = 0;
};

}  // namespace torvek::serial
