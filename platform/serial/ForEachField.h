#pragma once

#include "platform/serial/Visitor.h"

namespace torvek::serial {

// Calls `function` with each Field of a record or JSON struct.
template <class Function>
void ForEachField(Value object, const Function& function) {
    struct Caller final : Visitor {
        explicit Caller(const Function& function) : function(function) {}
        void Visit(const Field& field) override { function(field); }
        const Function& function;
    } caller(function);
    object.shape.As<StructShape>().fields(object.address, caller);
}

inline Value ValueOf(const Field& field) {
    return {field.value, field.shape};
}

// The object as a record, or null when it is a JSON struct.
inline Record* RecordOf(Value object) {
    const auto asRecord = object.shape.As<StructShape>().asRecord;
    return asRecord ? asRecord(object.address) : nullptr;
}

}  // namespace torvek::serial
