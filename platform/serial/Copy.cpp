/*
 * Copies a value into another of the same shape, writing into the target while it walks the
 * source. Copier::Copy picks a method by kind, and the kinds that contain other values lead back
 * to it for their contents. Three members span the whole walk: one limits its depth, one pairs the
 * source's fields with the target's, and one remembers finished copies so that shared objects stay
 * shared.
 */
#include <unordered_map>

#include "platform/serial/ForEachField.h"
#include "platform/serial/Nesting.h"
#include "platform/serial/Serial.h"

namespace torvek::serial {
namespace {

using Kind = Shape::Kind;

class Copier {
public:
    void Copy(Value from, Value to) {
        switch (from.shape.kind) {
            case Kind::Bool: return Assign<bool>(from, to);
            case Kind::Int: return Assign<int>(from, to);
            case Kind::Int64: return Assign<std::int64_t>(from, to);
            case Kind::Float: return Assign<float>(from, to);
            case Kind::Double: return Assign<double>(from, to);
            case Kind::Text: return Assign<std::string>(from, to);
            case Kind::Enum: return CopyEnum(from, to);
            case Kind::Struct: return CopyFields(from, to);
            case Kind::Pointer: return CopyPointer(from, to);
            case Kind::Optional: return CopyOptional(from, to);
            case Kind::Pair: return CopyPair(from, to);
            case Kind::List:
            case Kind::Array:
            case Kind::Map: return CopyItems(from, to);
        }
    }

private:
    template <class T>
    static void Assign(Value from, Value to) {
        to.As<T>() = from.As<T>();
    }

    static void CopyEnum(Value from, Value to) {
        const auto& shape = from.shape.As<EnumShape>();
        shape.set(to.address, shape.get(from.address));
    }

    void CopyFields(Value from, Value to) {
        const Record* record = RecordOf(from);
        if (record && &record->GetRecordType() != &RecordOf(to)->GetRecordType()) {
            throw std::logic_error("A copy by value would slice a " + std::string(record->GetRecordType().name));
        }
        // The source's field addresses are stacked first, and the visit to the target takes them
        // in the same order, so both visits must name the same fields. With three outer fields at
        // 0 to 2, a struct nested in the second stacks its own from 3 and cuts back to 3.
        // Positions are kept, not pointers, because the vector may reallocate.
        const std::size_t first = sources.size();
        ForEachField(from, [&](const Field& field) { sources.push_back(field.value); });
        std::size_t next = first;
        nesting.Descend([&] {
            ForEachField(to, [&](const Field& field) { Copy({sources.at(next++), field.shape}, ValueOf(field)); });
        });
        sources.resize(first);
    }

    void CopyPointer(Value from, Value to) {
        const auto& shape = from.shape.As<PointerShape>();
        const Value original = shape.Target(from.address);
        if (!original.address) {
            shape.assign(to.address, nullptr);
            return;
        }
        const Record* record = RecordOf(original);
        // Pointers to different base classes may hold one object, so a record is known by its
        // Record address, whatever the declared type.
        const void* identity = record ? record : original.address;
        if (const auto known = copies.find(identity); known != copies.end()) {
            shape.assign(to.address, known->second);
            return;
        }
        // Made from the object's own class, not the declared one. A concrete class without
        // SERIAL_RECORD under an abstract one reports the abstract type, which has no factory, and
        // so ends in the throw.
        const std::shared_ptr<void> copy = record ? Create(record->GetRecordType()) : shape.createStruct();
        if (!copy || !shape.assign(to.address, copy)) {
            throw std::logic_error("A class derived from " + std::string(record->GetRecordType().name) +
                                   " lacks SERIAL_RECORD");
        }
        CopyFields(original, shape.Target(to.address));
        // Entered only after the fields are copied, so an object that refers back to itself is not
        // found above and descends until Nesting throws beyond 200 levels.
        copies.emplace(identity, copy);
    }

    static std::shared_ptr<void> Create(const RecordType& type) { return type.create ? type.create() : nullptr; }

    void CopyOptional(Value from, Value to) {
        const auto& shape = from.shape.As<OptionalShape>();
        const Value content = shape.Content(from.address);
        // Comes first, so that the target has content to copy into, or is emptied when the source
        // is empty.
        shape.reset(to.address, content.address != nullptr);
        if (content.address) Copy(content, shape.Content(to.address));
    }

    void CopyPair(Value from, Value to) {
        const auto& shape = from.shape.As<PairShape>();
        Copy(shape.first(from.address), shape.first(to.address));
        Copy(shape.second(from.address), shape.second(to.address));
    }

    void CopyItems(Value from, Value to) {
        const auto& shape = from.shape.As<SequenceShape>();
        // Old items of a list or map must not remain beside the new ones; an array's places are
        // filled by index instead.
        if (shape.kind != Kind::Array) shape.clear(to.address);
        for (std::size_t i = 0, count = shape.size(from.address); i < count; ++i) {
            shape.Put(to.address, i, [&](Value item) { Copy(shape.Item(from.address, i), item); });
        }
    }

    Nesting nesting;
    std::vector<void*> sources;  // the fields of the objects now being copied, outermost first
    std::unordered_map<const void*, std::shared_ptr<void>> copies;
};

}  // namespace

void Copy(Value from, Value to) {
    if (&from.shape != &to.shape) throw std::logic_error("A copy has the type of its original");
    // Copying a list onto itself would clear it before it is read. Each call has its own Copier,
    // so two calls never share copies.
    if (from.address != to.address) Copier().Copy(from, to);
}

}  // namespace torvek::serial
