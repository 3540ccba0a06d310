/*
 * Turns the bytes of a save into a flat Graph in one forward pass and a final fix-up. The header
 * gives the root's id, then records are read until the end mark; a record inside another is read
 * by recursion, from ReadValue through ReadObject and back. Cells gather in waiting until their
 * holder is complete, then move to graph.cells as one run. References stay as ids meanwhile,
 * because their objects may come later, and ResolveReferences swaps them at the end.
 */
#include "platform/serial/binary/Graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "platform/serial/Nesting.h"
#include "platform/serial/binary/Input.h"

namespace torvek::serial::nrbf {
namespace {

using Id = std::int32_t;
using Type = Cell::Type;

// Bounds both the stream and the length of an array. A cell costs at least a byte of the stream,
// so under this bound cell counts, object indices and text sizes fit in 32 bits.
constexpr std::uint64_t MAX_LENGTH = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t USUAL_BYTES_A_CELL = 4;

// Good for one stream only: Parse moves the graph out, so it can be called only on an rvalue.
class Parser {
public:
    explicit Parser(std::string_view bytes) : in(bytes) {}

    Graph Parse() && {
        if (in.BytesLeft() > MAX_LENGTH) throw FormatError("The save is too large");
        const Id rootId = ReadHeader();
        // Only a first guess: 4000 bytes left give room for 1000 cells, and the vector grows if
        // there are more.
        graph.cells.reserve(in.BytesLeft() / USUAL_BYTES_A_CELL);
        // A record at the top level has no holder, so the cell returned for it is dropped and it
        // can be reached only by its id.
        for (Tag tag = NextTag(); tag != Tag::MessageEnd; tag = NextTag()) ReadObject(tag);
        ResolveReferences();
        // Find is a binary search, so it works only once ResolveReferences has sorted identified.
        graph.root = Find(rootId);
        return std::move(graph);
    }

private:
    struct Identified {
        Id id;
        Cell cell;
    };

    Id ReadHeader() {
        const Tag tag = in.Take<Tag>();
        const Id rootId = in.Take<Id>();
        in.Take<Id>();
        const auto major = in.Take<std::int32_t>();
        const auto minor = in.Take<std::int32_t>();
        // Checked only after all 17 bytes are taken, so a shorter input fails as one that ends too
        // early.
        if (tag != Tag::SerializedStreamHeader || major != MAJOR_VERSION || minor != MINOR_VERSION) {
            throw FormatError("This is not a save file");
        }
        return rootId;
    }

    // A library may be named before any record. Types are known by their own names alone.
    Tag NextTag() {
        // Ends even on a stream of nothing but libraries, since Take throws when the bytes run
        // out.
        for (;;) {
            const Tag tag = in.Take<Tag>();
            if (tag != Tag::BinaryLibrary) return tag;
            in.Take<Id>();
            in.TakeText();
        }
    }

    // With a primitive given, the value stands bare, without a tag. With None it is a record of
    // its own, and its tag tells what follows.
    Cell ReadValue(Primitive primitive) {
        if (primitive != Primitive::None) return ReadPrimitive(primitive);
        switch (const Tag tag = NextTag()) {
            case Tag::MemberPrimitiveTyped: return ReadPrimitive(in.Take<Primitive>());
            case Tag::MemberReference: return {.type = Type::Reference, .integer = in.Take<Id>()};
            case Tag::ObjectNull: return {};
            // A run can claim zero nulls here; ReadMembers and ReadItems, which know how many fit,
            // refuse it.
            case Tag::ObjectNullMultiple256: return {.count = in.Take<std::uint8_t>()};
            case Tag::ObjectNullMultiple: return {.count = in.TakeCount()};
            default: return ReadObject(tag);
        }
    }

    Cell ReadPrimitive(Primitive primitive) {
        const auto integer = [](std::int64_t value) { return Cell{.type = Type::Integer, .integer = value}; };
        switch (primitive) {
            case Primitive::Boolean: return {.type = Type::Bool, .integer = in.Take<std::uint8_t>()};
            case Primitive::Single: return Real(in.Take<float>());
            case Primitive::Double: return Real(in.Take<double>());
            case Primitive::Byte: return integer(in.Take<std::uint8_t>());
            case Primitive::SByte: return integer(in.Take<std::int8_t>());
            case Primitive::Int16: return integer(in.Take<std::int16_t>());
            case Primitive::UInt16: return integer(in.Take<std::uint16_t>());
            case Primitive::Int32: return integer(in.Take<std::int32_t>());
            case Primitive::UInt32: return integer(in.Take<std::uint32_t>());
            case Primitive::Int64: return integer(in.Take<std::int64_t>());
            // No field has one of the types below, but an unknown member may.
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: in.Take<std::uint64_t>(); break;
            case Primitive::Decimal: in.TakeText(); break;
            // A character is in UTF-8, where the leading ones of the first byte give the length:
            // 0xE2 has three, so two more bytes follow. An ASCII byte has none, and max turns the
            // -1 into 0.
            case Primitive::Char: in.Take(std::max(std::countl_one(in.Take<std::uint8_t>()) - 1, 0)); break;
            default: throw FormatError("The save holds an unknown kind of number");
        }
        // The bytes are passed over but the cell remains, so that the members after it keep their
        // places.
        return {.type = Type::Unused};
    }

    // No save of ours holds a number that is not finite, and one would stop a game's clock or spoil every sum.
    static Cell Real(double number) {
        if (!std::isfinite(number)) throw FormatError("The save holds a number that is not finite");
        return {.type = Type::Real, .real = number};
    }

    Cell ReadObject(Tag tag) {
        const Id id = in.Take<Id>();
        const Cell cell = tag == Tag::BinaryObjectString ? ReadText() : ReadCompound(tag, id);
        // An object whose id is zero or less is kept but cannot be referred to. Only Text and
        // Object cells get in here, so a reference needs just one swap and a cycle does no harm.
        if (id > 0) identified.push_back({id, cell});
        return cell;
    }

    Cell ReadText() {
        const std::string_view text = in.TakeText();
        return {.type = Type::Text, .count = static_cast<std::uint32_t>(text.size()), .characters = text.data()};
    }

    // Objects in place come between the cells of their holder, so cells wait on a stack until theirs is complete.
    Cell ReadCompound(Tag tag, Id id) {
        const std::size_t first = waiting.size();
        const Layout* layout = nullptr;
        nesting.Descend([&] { layout = ReadCells(tag, id); });
        // Must come before the insert, while the size of graph.cells is still the index of the
        // first cell. For a holder of 5, an object in place with two cells, and 7, the inner
        // object is finished first and takes cells 0 and 1 as object 0; the outer one becomes
        // object 1, with three cells from 2 on.
        graph.objects.push_back({layout, static_cast<std::uint32_t>(graph.cells.size()),
                                 static_cast<std::uint32_t>(waiting.size() - first)});
        graph.cells.insert(graph.cells.end(), waiting.begin() + first, waiting.end());
        waiting.resize(first);
        return {.type = Type::Object, .integer = std::ssize(graph.objects) - 1};
    }

    const Layout* ReadCells(Tag tag, Id id) {
        switch (tag) {
            // The id taken here is that of an earlier object, whose class this one shares.
            case Tag::ClassWithId: return ReadMembers(FindLayout(in.Take<Id>()));
            case Tag::SystemClassWithMembersAndTypes:
            case Tag::ClassWithMembersAndTypes: return ReadMembers(ReadLayout(tag, id));
            case Tag::BinaryArray: ReadBinaryArray(); break;
            case Tag::ArraySinglePrimitive: ReadPrimitiveArray(); break;
            case Tag::ArraySingleObject:
            case Tag::ArraySingleString: ReadItems(in.TakeCount(), Primitive::None); break;
            default: throw FormatError("The save holds an unknown kind of record");
        }
        return nullptr;
    }

    const Layout& FindLayout(Id id) const {
        const auto found = layouts.find(id);
        if (found == layouts.end()) throw FormatError("The save uses a class that it has not described");
        return *found->second;
    }

    const Layout& ReadLayout(Tag tag, Id id) {
        Layout layout{graph.layouts.size(), in.TakeText()};
        const std::uint32_t count = in.TakeCount();
        for (std::uint32_t i = 0; i < count; ++i) layout.memberNames.push_back(in.TakeText());
        // The codes of all members come first and their details after them, so the codes are taken
        // in one go before ReadTypeDetails reads on.
        for (const char type : in.Take(count)) layout.memberPrimitives.push_back(ReadTypeDetails(BinaryType(type)));
        if (tag == Tag::ClassWithMembersAndTypes) in.Take<Id>();
        // Stored before the object's members are read, so that an object of the same class inside
        // it can already use the layout. A deque leaves its elements in place as it grows, and so
        // does moving it, so pointers to layouts stay valid.
        return *(layouts[id] = &graph.layouts.emplace_back(std::move(layout)));
    }

    // All that matters of a declared type is whether its values are bare primitives.
    Primitive ReadTypeDetails(BinaryType type) {
        if (type > BinaryType::PrimitiveArray) throw FormatError("The save holds an unknown kind of member");
        if (type == BinaryType::Primitive) return in.Take<Primitive>();
        if (type == BinaryType::PrimitiveArray) in.Take<Primitive>();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) in.TakeText();
        if (type == BinaryType::Class) in.Take<Id>();
        return Primitive::None;
    }

    const Layout* ReadMembers(const Layout& layout) {
        for (const Primitive primitive : layout.memberPrimitives) {
            const Cell cell = ReadValue(primitive);
            // Cell i of an object belongs to member i of its layout, so a run of several nulls in
            // one cell would shift the members after it.
            if (cell.type == Type::Null && cell.count != 1) throw FormatError("The save holds nulls out of place");
            waiting.push_back(cell);
        }
        return &layout;
    }

    void ReadPrimitiveArray() {
        // Taken in a statement of its own because the order in which arguments are evaluated is
        // not fixed, and the length comes first in the stream.
        const std::uint32_t length = in.TakeCount();
        ReadItems(length, in.Take<Primitive>());
    }

    // An array of several dimensions is read row after row.
    void ReadBinaryArray() {
        const auto arrayType = in.Take<ArrayType>();
        const std::uint32_t rank = in.TakeCount();
        std::uint64_t length = 1;
        for (std::uint32_t i = 0; i < rank; ++i) {
            length *= in.TakeCount();
            // Checked after each factor, so the product cannot overflow: two numbers below 2^31
            // multiply to less than 2^62.
            if (length > MAX_LENGTH) throw FormatError("The save holds an array of an impossible length");
        }
        // These kinds also store a lower bound for each dimension, which is skipped.
        if (arrayType >= ArrayType::SingleOffset) in.Take(rank * sizeof(std::int32_t));
        ReadItems(length, ReadTypeDetails(in.Take<BinaryType>()));
    }

    // Nothing is set aside for the claimed length: each cell is paid for with at least a byte of the stream.
    void ReadItems(std::uint64_t length, Primitive primitive) {
        while (length > 0) {
            const Cell cell = ReadValue(primitive);
            // Only for nulls does count mean items; for a text it is the number of bytes. Five
            // items stored as a text, three nulls and a text make three cells, and length goes 5,
            // 4, 1, 0. An array's cellCount can thus be less than its length.
            const std::uint32_t items = cell.type == Type::Null ? cell.count : 1;
            // A run longer than what is left would wrap the unsigned length round to a huge
            // number.
            if (items == 0 || items > length) throw FormatError("The save holds nulls out of place");
            waiting.push_back(cell);
            length -= items;
        }
    }

    void ResolveReferences() {
        // Sorting puts equal ids side by side for the check below and lets Find search by halves.
        std::ranges::stable_sort(identified, {}, &Identified::id);
        if (std::ranges::adjacent_find(identified, {}, &Identified::id) != identified.end()) {
            throw FormatError("The save gives two objects the same id");
        }
        for (Cell& cell : graph.cells) {
            if (cell.type == Type::Reference) cell = Find(static_cast<Id>(cell.integer));
        }
    }

    const Cell& Find(Id id) const {
        const auto found = std::ranges::lower_bound(identified, id, {}, &Identified::id);
        if (found == identified.end() || found->id != id) throw FormatError("The save refers to a missing object");
        return found->cell;
    }

    Input in;
    Graph graph;
    Nesting nesting;
    // The cells of all holders still being read, those of the innermost last.
    std::vector<Cell> waiting;
    std::vector<Identified> identified;
    // Keyed by the id of the object that came with the description; the layouts themselves live in
    // graph.
    std::map<Id, const Layout*> layouts;
};

}  // namespace

// The bytes must outlive the graph, since class and member names point into them as well as texts.
Graph Graph::Parse(std::string_view bytes) {
    return Parser(bytes).Parse();
}

}  // namespace torvek::serial::nrbf
