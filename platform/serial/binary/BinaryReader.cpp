/*
 * Turns the bytes of a save into C++ values, guided by shapes. Graph::Parse yields layouts,
 * objects and cells; the reader classifies each layout once, then walks from the root cell, with
 * Read choosing by the field's kind and calling itself for what lies beneath. The whole walk
 * shares the allowance that Spend draws on, the nesting depth, and the table of finished records
 * that pointers reuse. Functions such as FindKnownRootType inspect a stream without filling a
 * value.
 */
#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include "platform/Printable.h"
#include "platform/serial/ForEachField.h"
#include "platform/serial/Nesting.h"
#include "platform/serial/Serial.h"
#include "platform/serial/binary/Graph.h"
#include "platform/serial/binary/Input.h"
#include "platform/serial/binary/StoredType.h"

namespace torvek::serial {
namespace {

using namespace nrbf;
using Kind = Shape::Kind;
using Type = Cell::Type;

// A stream can name one list or text many times over, and a million nulls in five bytes. So each value read is paid
// for from an allowance that follows the stream's size. Our own saves use less than half of it.
constexpr std::size_t BASE_ALLOWANCE = 1024;
// A stream of 10,000 bytes may unfold into 1,024 + 2 * 10,000 = 21,024 values.
constexpr std::size_t ALLOWANCE_A_BYTE = 2;
// A text whose count is 40 costs 40 / 16 = 2 values; one below 16 costs nothing here.
constexpr std::size_t TEXT_BYTES_A_VALUE = 16;

constexpr int NOT_STORED = -1;

// A sound value in a place that takes another type.
struct Mismatch : FormatError {
    Mismatch() : FormatError("The save holds a value of another type than its field") {}
};

// What a stored class is to us.
struct StoredClass {
    enum class Family { Unknown, Record, List, Dictionary, Pair, Boxed };

    Family family = Family::Unknown;
    const RecordType* type = nullptr;
    // Has one entry for each field in visiting order: the index of its member, or NOT_STORED.
    std::vector<int> memberOfField;  // worked out when the first record is read
};
using Family = StoredClass::Family;

// Goes by the class name, except that a box is told by its layout: a single member with one of the
// two value names. A record type without a create function is passed over, as the reader could not
// make one.
StoredClass Classify(const Layout& layout) {
    if (const RecordType* type = RecordType::Find(layout.name); type && type->create) return {Family::Record, type};
    if (layout.name.starts_with(LIST)) return {Family::List};
    if (layout.name.starts_with(DICTIONARY)) return {Family::Dictionary};
    if (layout.name.starts_with(ENTRY) || layout.name.starts_with(TUPLE)) return {Family::Pair};
    const auto& names = layout.memberNames;
    return {names.size() == 1 && (names[0] == BOXED_VALUE || names[0] == ENUM_VALUE) ? Family::Boxed : Family::Unknown};
}

std::string_view WithoutBackingField(std::string_view name) {
    // For example, "<gold>k__BackingField" gives "gold". The result is a view into the name passed
    // in, which must outlive it.
    if (!name.starts_with(BACKING_FIELD_START) || !name.ends_with(BACKING_FIELD_END)) return name;
    name.remove_prefix(BACKING_FIELD_START.size());
    name.remove_suffix(BACKING_FIELD_END.size());
    return name;
}

// A member goes to one field only, as a class and its base may each have a field of one name.
std::vector<int> MatchMembers(const Layout& layout, Value object) {
    std::vector<std::string_view> unclaimed;
    for (const std::string_view name : layout.memberNames) unclaimed.push_back(WithoutBackingField(name));
    std::vector<int> memberOfField;
    ForEachField(object, [&](const Field& field) {
        // An unnamed field must skip the search: a claimed member is blanked below, and an empty
        // name would match it.
        const auto member = field.name.empty() ? unclaimed.end() : std::ranges::find(unclaimed, field.name);
        memberOfField.push_back(member == unclaimed.end() ? NOT_STORED : static_cast<int>(member - unclaimed.begin()));
        // Blanking leaves the later positions as they are. With members a, b, a and two fields
        // named a, the first field gets 0 and the second gets 2.
        if (member != unclaimed.end()) *member = {};
    });
    return memberOfField;
}

// Set by OnlyKnownClasses.
thread_local bool readsOnlyKnownClasses = false;

// A dictionary's comparer is the one class that a save holds and the reader never makes.
bool IsKnown(const Layout& layout, const StoredClass& stored) {
    return stored.family != Family::Unknown || layout.name.starts_with(COMPARER) ||
           layout.name.starts_with(ENUM_COMPARER);
}

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes)
        : graph(Graph::Parse(bytes)), allowance(BASE_ALLOWANCE + ALLOWANCE_A_BYTE * bytes.size()) {
        // classes must follow the order of graph.layouts, because ClassOf finds an entry by the
        // index of its layout. An unknown class is refused here, before any value is touched.
        for (const Layout& layout : graph.layouts) {
            classes.push_back(Classify(layout));
            if (readsOnlyKnownClasses && !IsKnown(layout, classes.back())) {
                throw FormatError("The save describes a class that is unknown here");
            }
        }
    }

    void ReadRoot(Value root) {
        try {
            Read(graph.root, root);
        } catch (const Mismatch&) {
            // An open record means that a field inside it failed. Otherwise the mismatch is put
            // down to a root of another type, unless the root bears the very name asked for.
            if (recordsOpen > 0 || IsRootDeclaredAs(root.shape)) throw;
            throw WrongTypeError("The save does not hold a " + StoredType::Of(root.shape).name);
        }
    }

private:
    struct Shared {
        std::shared_ptr<void> record;
        int height;
    };

    // A list that calls itself what was asked for and holds something else is damaged, not of another type.
    bool IsRootDeclaredAs(const Shape& shape) const {
        const Layout* layout = graph.root.type == Type::Object ? graph.objects[graph.root.integer].layout : nullptr;
        return layout && layout->name == StoredType::Of(shape).name;
    }

    void Read(const Cell& cell, Value value) {
        // Nulls are dealt with first, so the cases below get a cell with content. Those wrapped in
        // Descend count towards the depth limit; a pointer does so in ReadPointer.
        if (cell.type == Type::Null) return ReadNull(value);
        switch (value.shape.kind) {
            case Kind::Bool: value.As<bool>() = Unboxed(cell, Type::Bool).integer != 0; break;
            case Kind::Int: value.As<int>() = IntOf(cell); break;
            case Kind::Int64: value.As<std::int64_t>() = Unboxed(cell, Type::Integer).integer; break;
            case Kind::Float: value.As<float>() = static_cast<float>(RealOf(cell)); break;
            case Kind::Double: value.As<double>() = RealOf(cell); break;
            case Kind::Text: value.As<std::string>() = TextOf(cell); break;
            case Kind::Enum: value.shape.As<EnumShape>().set(value.address, IntOf(cell)); break;
            case Kind::Pointer: ReadPointer(cell, value); break;
            case Kind::Optional: ReadOptional(cell, value); break;
            case Kind::Struct: nesting.Descend([&] { ReadFields(Open(cell, Family::Record), value); }); break;
            case Kind::Pair: nesting.Descend([&] { ReadPair(Open(cell, Family::Pair), value); }); break;
            case Kind::Map: nesting.Descend([&] { ReadMap(Open(cell, Family::Dictionary), value); }); break;
            case Kind::List:
            case Kind::Array: nesting.Descend([&] { ReadList(cell, value); }); break;
        }
    }

    // What cannot be empty keeps the value that its constructor gave it.
    static void ReadNull(Value value) {
        switch (value.shape.kind) {
            case Kind::Text: value.As<std::string>().clear(); break;
            case Kind::Pointer: value.shape.As<PointerShape>().assign(value.address, nullptr); break;
            case Kind::Optional: value.shape.As<OptionalShape>().reset(value.address, false); break;
            case Kind::List:
            case Kind::Map: value.shape.As<SequenceShape>().clear(value.address); break;
            default: break;
        }
    }

    const Cell& Unboxed(const Cell& cell, Type type) {
        // Takes the value in place or from a box around it. Enumerations are stored as such boxes,
        // so enumeration and int fields can read each other's form. Classify gives a box exactly
        // one member, hence front.
        if (cell.type == type) return cell;
        const Cell& content = graph.CellsOf(Open(cell, Family::Boxed)).front();
        if (content.type != type) throw Mismatch();
        return content;
    }

    int IntOf(const Cell& cell) {
        const std::int64_t number = Unboxed(cell, Type::Integer).integer;
        // A stored 3,000,000,000 is refused here rather than wrapped to a negative int.
        if (!std::in_range<int>(number)) throw Mismatch();
        return static_cast<int>(number);
    }

    // A field may have been a whole number when the save was written.
    double RealOf(const Cell& cell) {
        return cell.type == Type::Integer ? static_cast<double>(cell.integer) : Unboxed(cell, Type::Real).real;
    }

    std::string_view TextOf(const Cell& cell) {
        if (cell.type != Type::Text) Refuse(cell);
        Spend(cell.count / TEXT_BYTES_A_VALUE);
        return cell.Text();
    }

    void ReadOptional(const Cell& cell, Value optional) {
        const auto& shape = optional.shape.As<OptionalShape>();
        // The content must exist before its address is asked for, which is null for an empty
        // optional. A null cell does not get here, as Read has already emptied the optional.
        shape.reset(optional.address, true);
        Read(cell, shape.Content(optional.address));
    }

    // A record can be shared only once it is complete, so no cycle ever forms: it ends at the depth limit instead.
    void ReadPointer(const Cell& cell, Value pointer) {
        const auto& shape = pointer.shape.As<PointerShape>();
        if (!shape.pointee.asRecord) throw std::logic_error("A JSON struct cannot be loaded from a save");
        if (cell.type != Type::Object) Refuse(cell);
        // A second reference shares the record already made. Its height goes to Reach, since the
        // present depth may be greater than at the first reference.
        if (const auto known = shared.find(cell.integer); known != shared.end()) {
            nesting.Reach(known->second.height);
            if (!shape.assign(pointer.address, known->second.record)) throw Mismatch();
            return;
        }
        const Object& object = Open(cell, Family::Record);
        // The stored class decides what is made, which may be derived from the field's class. The
        // pointer is set before the fields are read because Target takes the address from it.
        std::shared_ptr<void> record = ClassOf(object).type->create();
        if (!shape.assign(pointer.address, record)) throw Mismatch();
        const int height = nesting.Descend([&] { ReadFields(object, shape.Target(pointer.address)); });
        shared.emplace(cell.integer, Shared{std::move(record), height});
    }

    void ReadFields(const Object& object, Value record) {
        // This reference is held through the recursion below, so classes must not grow after the
        // constructor.
        StoredClass& stored = ClassOf(object);
        // The check comes before recordsOpen is raised, so that ReadRoot can tell a root of the
        // wrong class from a bad field inside the right one.
        if (stored.type != &SavedRecordOf(record).GetRecordType()) throw Mismatch();
        if (stored.memberOfField.empty()) stored.memberOfField = MatchMembers(*object.layout, record);

        const auto cells = graph.CellsOf(object);
        std::size_t next = 0;
        ++recordsOpen;
        // Visits the fields in the order that MatchMembers recorded; next moves on even for a
        // field that is not stored, which keeps the value it has.
        ForEachField(record, [&](const Field& field) {
            const int member = stored.memberOfField.at(next++);
            if (member != NOT_STORED) Read(cells[member], ValueOf(field));
        });
        --recordsOpen;
    }

    void ReadPair(const Object& object, Value pair) {
        const auto& shape = pair.shape.As<PairShape>();
        const bool isTuple = object.layout->name.starts_with(TUPLE);
        Read(Member(object, isTuple ? TUPLE_FIRST : ENTRY_KEY), shape.first(pair.address));
        Read(Member(object, isTuple ? TUPLE_SECOND : ENTRY_VALUE), shape.second(pair.address));
    }

    // Other writers leave the entries out of a dictionary that never had any.
    void ReadMap(const Object& dictionary, Value map) {
        const Cell* entries = FindMember(dictionary, DICTIONARY_ENTRIES);
        if (!entries) return ReadNull(map);
        ReadItems(*entries, std::nullopt, map);
    }

    // The array of a list may have spare room at its end.
    void ReadList(const Cell& cell, Value sequence) {
        if (IsArray(cell)) return ReadItems(cell, std::nullopt, sequence);
        const Object& list = Open(cell, Family::List);
        // With 8 stored items and a size of 5, the last 3 are ignored. A negative size becomes a
        // huge std::size_t, which the items cannot reach, so ReadItems refuses it.
        ReadItems(Member(list, LIST_ITEMS), IntOf(Member(list, LIST_SIZE)), sequence);
    }

    void ReadItems(const Cell& array, std::optional<std::size_t> size, Value sequence) {
        if (!IsArray(array)) throw FormatError("The save holds a collection without its items");
        const auto& shape = sequence.shape.As<SequenceShape>();
        // An array has no clear function and a fixed length; where the save has fewer items, the
        // rest keep their values.
        if (shape.kind != Kind::Array) shape.clear(sequence.address);

        std::size_t count = 0;
        for (const Cell& cell : graph.CellsOf(graph.objects[array.integer])) {
            if (count == size) break;
            // One null cell can stand for a run of nulls. An item x and a run of 6 nulls with a
            // size of 4 give x and 3 nulls. Without a size the comparison with count is always
            // unequal, so nothing is cut off.
            for (auto times = cell.type == Type::Null ? cell.count : 1; times > 0 && count != size; --times) {
                Spend(1);
                shape.Put(sequence.address, count++, [&](Value item) { Read(cell, item); });
            }
        }
        if (size && count != size) throw FormatError("The save holds a list that is longer than its items");
    }

    bool IsArray(const Cell& cell) const { return cell.type == Type::Object && !graph.objects[cell.integer].layout; }

    const Object& Open(const Cell& cell, Family family) {
        if (cell.type != Type::Object || IsArray(cell)) Refuse(cell);
        const Object& object = graph.objects[cell.integer];
        if (ClassOf(object).family != family) Refuse(cell);
        // Charged at each opening, so an object that is stored once but read in many places is
        // paid for many times.
        Spend(object.cellCount);
        return object;
    }

    [[noreturn]] void Refuse(const Cell& cell) {
        // An unknown class is reported by name as a plain FormatError, which passes ReadRoot
        // unchanged. Anything else is a Mismatch, which ReadRoot may turn into a WrongTypeError.
        if (cell.type == Type::Object && !IsArray(cell)) {
            const Object& object = graph.objects[cell.integer];
            if (ClassOf(object).family == Family::Unknown) {
                throw FormatError("The save holds an unknown class, " + Printable(object.layout->name));
            }
        }
        throw Mismatch();
    }

    StoredClass& ClassOf(const Object& object) { return classes[object.layout->index]; }

    const Cell* FindMember(const Object& object, std::string_view name) const {
        const auto& names = object.layout->memberNames;
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? nullptr : &graph.CellsOf(object)[found - names.begin()];
    }

    const Cell& Member(const Object& object, std::string_view name) const {
        if (const Cell* cell = FindMember(object, name)) return *cell;
        throw FormatError("The save holds a collection without its " + std::string(name));
    }

    void Spend(std::size_t values) {
        // Compared before subtracting, as the unsigned allowance would wrap round instead of going
        // below zero.
        if (values > allowance) throw FormatError("The save unfolds into far more than its size");
        allowance -= values;
    }

    const Graph graph;
    std::size_t allowance;
    std::vector<StoredClass> classes;                 // by the index of their layout
    std::unordered_map<std::int64_t, Shared> shared;  // by the index of their object
    Nesting nesting;
    int recordsOpen = 0;  // left standing by a failure, to tell where it happened
};

}  // namespace

// Fills root in place, so a failure can leave it partly filled.
void ReadBinary(std::string_view bytes, Value root) {
    BinaryReader(bytes).ReadRoot(root);
}

bool IsWellFormed(std::string_view bytes) {
    try {
        // Parsing is the whole test: a stream with unknown classes still passes.
        Graph::Parse(bytes);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

// Remembers the earlier setting, so that these objects can be nested. The flag belongs to the
// thread, so the destructor must run on the thread of the constructor.
OnlyKnownClasses::OnlyKnownClasses() : wasOnly(std::exchange(readsOnlyKnownClasses, true)) {}

OnlyKnownClasses::~OnlyKnownClasses() {
    readsOnlyKnownClasses = wasOnly;
}

bool HoldsKnownClassesOnly(std::string_view bytes) {
    return FindKnownRootType(bytes).has_value();
}

// An array at the root has no name of its own.
std::optional<std::string> FindKnownRootType(std::string_view bytes) {
    try {
        const Graph graph = Graph::Parse(bytes);
        const bool isKnown =
            std::ranges::all_of(graph.layouts, [](const Layout& layout) { return IsKnown(layout, Classify(layout)); });
        if (!isKnown) return std::nullopt;
        if (graph.root.type == Type::Text) return StoredType::Of(ShapeOf<std::string>()).name;
        // An empty text means known but nameless, unlike nullopt, which means unknown or
        // malformed.
        if (graph.root.type != Type::Object) return std::string();
        const Layout* layout = graph.objects[graph.root.integer].layout;
        return layout ? std::string(layout->name) : std::string();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string WrittenRootType(std::string_view bytes) {
    try {
        // Reads no further than the name of the first object, so damage after it goes unnoticed. A
        // stream that starts in another way gives an empty text.
        Input in(bytes);
        if (in.Take<Tag>() != Tag::SerializedStreamHeader) return {};
        const auto rootId = in.Take<std::int32_t>();
        in.Take(3 * sizeof(std::int32_t));  // the headers' id and the version
        Tag tag = in.Take<Tag>();
        for (; tag == Tag::BinaryLibrary; tag = in.Take<Tag>()) {
            in.Take<std::int32_t>();
            in.TakeText();
        }
        const bool isText = tag == Tag::BinaryObjectString;
        if (!isText && tag != Tag::ClassWithMembersAndTypes && tag != Tag::SystemClassWithMembersAndTypes) return {};
        // The first object counts as the root only if it bears the id that the header announced.
        if (in.Take<std::int32_t>() != rootId) return {};
        return isText ? StoredType::Of(ShapeOf<std::string>()).name : std::string(in.TakeText());
    } catch (const FormatError&) {
        return {};
    }
}

std::string StoredTypeName(const Shape& shape) {
    return StoredType::Of(shape).name;
}

}  // namespace torvek::serial
