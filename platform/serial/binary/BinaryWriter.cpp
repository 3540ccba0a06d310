/*
 * Writes one value as a complete save, front to back. WriteObject puts down an object with its
 * numbers, texts and enumerations in place, while the objects it refers to get an id and wait in
 * pending until WriteWithChildren writes them after it. BeginClass describes a class once and
 * names it by id from then on, so each description must list its members in the very order in
 * which the values follow. Ids, class tables and shared records hold for one save, so each save
 * takes a new writer.
 */
#include <unordered_map>

#include "platform/serial/ForEachField.h"
#include "platform/serial/Nesting.h"
#include "platform/serial/Serial.h"
#include "platform/serial/binary/Output.h"
#include "platform/serial/binary/StoredType.h"

namespace torvek::serial {
namespace {

using namespace nrbf;
using Kind = Shape::Kind;
using Id = std::int32_t;

constexpr Id ROOT_ID = 1;
constexpr Id LIBRARY_ID = 2;
constexpr Id NO_HEADERS = -1;
constexpr std::int32_t COLLECTION_VERSION = 0;

struct Member {
    Member(std::string_view name, StoredType type) : name(name), type(std::move(type)) {}
    Member(std::string_view name, const Shape& shape) : Member(name, StoredType::Of(shape)) {}

    std::string name;
    StoredType type;
};

struct ClassInfo {
    StoredType type;
    std::vector<Member> members;
};

ClassInfo DescribeRecord(Value object, const RecordType& type) {
    if (!type.create) throw std::logic_error("A class derived from " + std::string(type.name) + " lacks SERIAL_RECORD");
    if (RecordType::Find(type.name) != &type)
        throw std::logic_error("Two classes are saved as " + std::string(type.name));
    ClassInfo info{StoredType::OwnClass(type.name)};
    ForEachField(object, [&](const Field& field) {
        // WriteRecord skips the same fields; if the two differed, values would land under the
        // wrong members.
        if (field.name.empty()) return;
        std::string name(field.name);
        if (field.isBackingField) name.insert(0, BACKING_FIELD_START).append(BACKING_FIELD_END);
        info.members.emplace_back(name, field.shape);
    });
    return info;
}

// Other readers give a dictionary this many buckets: a prime that leaves room for every entry.
std::int32_t HashSizeFor(std::int32_t count) {
    // A count of 8 passes over 8, 9 and 10 and gives 11; a count of 0 gives 3.
    for (std::int32_t size = std::max(count, 3);; ++size) {
        // Dividing the size instead of squaring the divisor avoids overflow. A divisor that has
        // passed size / divisor means that none was found, so the size is prime.
        std::int32_t divisor = 2;
        while (divisor <= size / divisor && size % divisor != 0) ++divisor;
        if (divisor > size / divisor) return size;
    }
}

// An object holds its numbers, texts and enumerations in place, and refers to other objects by id. Those follow it.
class BinaryWriter {
public:
    std::string Write(Value root) && {
        out.Put(Tag::SerializedStreamHeader, ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
        out.Put(Tag::BinaryLibrary, LIBRARY_ID);
        out.PutText(LIBRARY);
        // Pointers and optionals around the root are stripped, so the object itself gets the id
        // that the header names.
        WriteWithChildren({Unwrapped(root), Form::Whole, ROOT_ID});
        out.Put(Tag::MessageEnd);
        return std::move(out).Take();
    }

private:
    // A list or a map is stored as several objects.
    enum class Form { Whole, Items, Comparer };

    struct Shared {
        // Tells a record that is still being written from a finished one, so Descend must give a
        // finished one a height other than 0.
        static constexpr int UNFINISHED = 0;

        Id id;
        int height = UNFINISHED;
        bool isStarted = false;
    };

    struct Pending {
        Value value;
        Form form;
        Id id;
        // Null where the object is not tracked as shared. Otherwise it points into sharedObjects,
        // whose elements stay put when the table grows.
        Shared* shared = nullptr;
    };

    // For each class, the id of the object that carries its description.
    using Described = std::unordered_map<const void*, Id>;

    static Value Unwrapped(Value root) {
        if (!root.address) throw std::invalid_argument("Nothing cannot be saved");
        if (root.shape.kind == Kind::Pointer) return Unwrapped(root.shape.As<PointerShape>().Target(root.address));
        if (root.shape.kind == Kind::Optional) return Unwrapped(root.shape.As<OptionalShape>().Content(root.address));
        return root;
    }

    // Goes depth first, so as to refuse the graphs that the reader would: a save that cannot be loaded is a lost
    // career.
    void WriteWithChildren(Pending object) {
        // Each reference queues the record again, but only the first call writes it. Marking it as
        // started before its children makes a loop show up as started yet unfinished.
        if (Shared* shared = object.shared; shared && std::exchange(shared->isStarted, true)) {
            if (shared->height == Shared::UNFINISHED) throw FormatError("An object refers back to itself");
            return nesting.Reach(shared->height);
        }
        const int height = nesting.Descend([&] {
            const std::size_t first = pending.size();
            WriteObject(object);
            // WriteObject has added this object's children from first on. They add and drop
            // entries of their own, so end is fixed beforehand, and each entry is copied into its
            // call because pending may move its storage.
            for (std::size_t i = first, end = pending.size(); i < end; ++i) WriteWithChildren(pending[i]);
            while (pending.size() > first) pending.pop_back();
        });
        if (object.shared) object.shared->height = height;
    }

    void WriteObject(const Pending& object) {
        const auto [value, form, id, shared] = object;
        // The form is looked at before the kind, since a list or map, its items and its comparer
        // all carry the same value.
        if (form == Form::Items) return WriteArray(value, id);
        if (form == Form::Comparer) return WriteComparer(value.shape.As<SequenceShape>(), id);
        switch (value.shape.kind) {
            case Kind::Text: return WriteText(value, id);
            case Kind::Enum: return WriteEnum(value, id);
            case Kind::Struct: return WriteRecord(value, id);
            case Kind::List: return WriteList(value, id);
            case Kind::Array: return WriteArray(value, id);
            case Kind::Map: return WriteMap(value, id);
            case Kind::Pair: return WriteTuple(value, id);
            // Numbers and bools come here only as the root, where no class or array around them
            // gives their type.
            default: return WriteBoxed(value, id);
        }
    }

    void WriteMember(Value value) {
        switch (value.shape.kind) {
            // Numbers go out bare, as their type stands in the description of the class or array.
            // The default case leaves just a reference to a record, list, array, map or pair.
            case Kind::Bool: return out.Put(value.As<bool>());
            case Kind::Int: return out.Put(value.As<int>());
            case Kind::Int64: return out.Put(value.As<std::int64_t>());
            case Kind::Float: return out.Put(value.As<float>());
            case Kind::Double: return out.Put(value.As<double>());
            case Kind::Text: return WriteText(value, NewId());
            case Kind::Enum: return WriteEnum(value, NewInlineId());
            case Kind::Pointer: return ReferToShared(value.shape.As<PointerShape>().Target(value.address));
            case Kind::Optional: return WriteNullable(value.shape.As<OptionalShape>().Content(value.address));
            default: return Refer({value, Form::Whole, NewId()});
        }
    }

    void WriteNullable(Value content) {
        if (!content.address) return out.Put(Tag::ObjectNull);
        // A number here has to bring its own type: a 5 goes out as the tag, the primitive type and
        // the 5, while an empty optional is a null tag alone.
        const Primitive primitive = PrimitiveOf(content.shape);
        if (primitive != Primitive::None) out.Put(Tag::MemberPrimitiveTyped, primitive);
        WriteMember(content);
    }

    void Refer(const Pending& object) {
        out.Put(Tag::MemberReference, object.id);
        pending.push_back(object);
    }

    void ReferToShared(Value object) {
        if (!object.address) return out.Put(Tag::ObjectNull);
        // Keyed by the address of the record, so pointers to one record share an id, whatever
        // classes they are declared with.
        const auto [entry, isNew] = sharedObjects.try_emplace(&SavedRecordOf(object));
        Shared& shared = entry->second;
        if (isNew) shared.id = NewId();
        Refer({object, Form::Whole, shared.id, &shared});
    }

    void WriteText(Value text, Id id) {
        out.Put(Tag::BinaryObjectString, id);
        out.PutText(text.As<std::string>());
    }

    void WriteBoxed(Value number, Id id) {
        BeginClass(classes[&number.shape], id, [&] {
            return ClassInfo{StoredType::Of(number.shape), {{BOXED_VALUE, number.shape}}};
        });
        WriteMember(number);
    }

    void WriteEnum(Value value, Id id) {
        BeginClass(classes[&value.shape], id, [&] {
            return ClassInfo{StoredType::Of(value.shape), {{ENUM_VALUE, ShapeOf<int>()}}};
        });
        out.Put(value.shape.As<EnumShape>().get(value.address));
    }

    void WriteRecord(Value object, Id id) {
        // The class of the record itself counts, which may be derived from the one that its field
        // declares.
        const RecordType& type = SavedRecordOf(object).GetRecordType();
        BeginClass(classes[&type], id, [&] { return DescribeRecord(object, type); });
        ForEachField(object, [&](const Field& field) {
            if (!field.name.empty()) WriteMember(ValueOf(field));
        });
    }

    void WriteTuple(Value pair, Id id) {
        const auto& shape = pair.shape.As<PairShape>();
        BeginClass(classes[&shape], id, [&] {
            return ClassInfo{StoredType::Of(shape),
                             {{TUPLE_FIRST, shape.firstShape}, {TUPLE_SECOND, shape.secondShape}}};
        });
        WriteMember(shape.first(pair.address));
        WriteMember(shape.second(pair.address));
    }

    void WriteList(Value list, Id id) {
        const auto& shape = list.shape.As<SequenceShape>();
        BeginClass(classes[&shape], id, [&] {
            return ClassInfo{
                StoredType::Of(shape),
                {{LIST_ITEMS, ItemType(shape).Array()}, {LIST_SIZE, ShapeOf<int>()}, {"_version", ShapeOf<int>()}}};
        });
        // Reference, size and version follow the member order above. The size equals the length of
        // the array, as no spare room is written.
        Refer({list, Form::Items, NewId()});
        out.Put(CountOf(list), COLLECTION_VERSION);
    }

    void WriteMap(Value map, Id id) {
        const auto& shape = map.shape.As<SequenceShape>();
        BeginClass(classes[&shape], id, [&] {
            return ClassInfo{StoredType::Of(shape),
                             {{"Version", ShapeOf<int>()},
                              {"Comparer", StoredType::DeclaredComparerOf(shape)},
                              {"HashSize", ShapeOf<int>()},
                              {DICTIONARY_ENTRIES, ItemType(shape).Array()}}};
        });
        // The four values follow the member order above. The comparer and the entries become two
        // further objects, written in that order after this one.
        out.Put(COLLECTION_VERSION);
        Refer({map, Form::Comparer, NewId()});
        out.Put(HashSizeFor(CountOf(map)));
        Refer({map, Form::Items, NewId()});
    }

    void WriteComparer(const SequenceShape& map, Id id) {
        BeginClass(comparerClasses[&map], id, [&] { return ClassInfo{StoredType::ComparerOf(map)}; });
    }

    void WriteEntry(const SequenceShape& map, Value entry) {
        const auto& shape = entry.shape.As<PairShape>();
        // One map shape leads to three classes, for the map, its comparer and its entries, so each
        // has a table of its own under the same key.
        BeginClass(entryClasses[&map], NewInlineId(), [&] {
            return ClassInfo{ItemType(map), {{ENTRY_KEY, shape.firstShape}, {ENTRY_VALUE, shape.secondShape}}};
        });
        WriteMember(shape.first(entry.address));
        WriteMember(shape.second(entry.address));
    }

    void WriteArray(Value sequence, Id id) {
        const auto& shape = sequence.shape.As<SequenceShape>();
        const std::int32_t count = CountOf(sequence);
        BeginArray(ItemType(shape), id, count);
        for (std::int32_t i = 0; i < count; ++i) {
            if (shape.kind == Kind::Map) {
                WriteEntry(shape, shape.Item(sequence.address, i));
            } else {
                WriteMember(shape.Item(sequence.address, i));
            }
        }
    }

    void BeginArray(const StoredType& item, Id id, std::int32_t count) {
        constexpr std::int32_t RANK = 1;
        // The first three tags cover numbers, texts and general objects. Other items need their
        // type spelled out, and a type name that ends in [] marks an array of arrays.
        if (item.type == BinaryType::Primitive) return out.Put(Tag::ArraySinglePrimitive, id, count, item.primitive);
        if (item.type == BinaryType::String) return out.Put(Tag::ArraySingleString, id, count);
        if (item.type == BinaryType::Object) return out.Put(Tag::ArraySingleObject, id, count);
        const ArrayType arrayType = item.name.ends_with("[]") ? ArrayType::Jagged : ArrayType::Single;
        out.Put(Tag::BinaryArray, id, arrayType, RANK, count, item.type);
        WriteTypeDetails(item);
    }

    // The first object of a class describes it, and the others point at that one. Several C++ types can be one class.
    template <class Describe>
    void BeginClass(Id& describedBy, Id id, const Describe& describe) {
        // An entry of 0 means that this C++ type has not been met, as no id is 0. If another type
        // has already described a class of that name, its id is used. Where object 3 carries the
        // description, object 9 goes out as ClassWithId, 9, 3.
        if (describedBy == 0) {
            const ClassInfo info = describe();
            describedBy = classesByName.try_emplace(info.type.name, id).first->second;
            if (describedBy == id) return WriteClassInfo(info, id);
        }
        out.Put(Tag::ClassWithId, id, describedBy);
    }

    void WriteClassInfo(const ClassInfo& info, Id id) {
        const bool isOwn = info.type.type == BinaryType::Class;
        out.Put(isOwn ? Tag::ClassWithMembersAndTypes : Tag::SystemClassWithMembersAndTypes, id);
        out.PutText(info.type.name);
        out.Put(static_cast<std::int32_t>(info.members.size()));
        // All names come first, then all types, then all details, so the three loops cannot be
        // joined.
        for (const Member& member : info.members) out.PutText(member.name);
        for (const Member& member : info.members) out.Put(member.type.type);
        for (const Member& member : info.members) WriteTypeDetails(member.type);
        if (isOwn) out.Put(LIBRARY_ID);
    }

    void WriteTypeDetails(const StoredType& stored) {
        // Primitives add their code, system classes their name, and own classes their name and
        // library. Types that are none of these add nothing.
        if (stored.primitive != Primitive::None) out.Put(stored.primitive);
        if (stored.type == BinaryType::SystemClass || stored.type == BinaryType::Class) out.PutText(stored.name);
        if (stored.type == BinaryType::Class) out.Put(LIBRARY_ID);
    }

    const StoredType& ItemType(const SequenceShape& shape) {
        // The reference returned stays valid while the table grows. Shapes are static, one for
        // each C++ type, so their addresses can serve as keys.
        if (const auto known = itemTypes.find(&shape); known != itemTypes.end()) return known->second;
        return itemTypes[&shape] = shape.kind == Kind::Map ? StoredType::EntryOf(shape) : StoredType::Of(shape.item);
    }

    static std::int32_t CountOf(Value sequence) {
        return static_cast<std::int32_t>(sequence.shape.As<SequenceShape>().size(sequence.address));
    }

    Id NewId() { return ++lastId; }
    // An object written in place gets a negative id from the same counter, which keeps ids
    // distinct: after 7 comes 8, or -8 if in place.
    Id NewInlineId() { return -NewId(); }

    Output out;
    Nesting nesting;
    Id lastId = LIBRARY_ID;
    std::vector<Pending> pending;  // referred to by the objects now being written, outermost first
    std::unordered_map<const Record*, Shared> sharedObjects;
    std::unordered_map<const Shape*, StoredType> itemTypes;
    std::unordered_map<std::string, Id> classesByName;
    Described classes;
    Described entryClasses;
    Described comparerClasses;
};

}  // namespace

std::string WriteBinary(Value root) {
    // A fresh writer starts with empty tables, and its first new id is 3, after those of the root
    // and the library.
    return BinaryWriter().Write(root);
}

}  // namespace torvek::serial
