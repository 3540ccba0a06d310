/*
 * Changes one byte of a serialized binary stream, the one that declares the primitive type of a
 * class member. The parsed graph locates the class and its member names; from there the code walks
 * the raw bytes itself, past the type details of the members before the wanted one. Values are not
 * touched, so a reader takes the same bytes for another type.
 */
#include "tests/support/Mistype.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/serial/binary/Graph.h"

namespace torvek::test {
namespace {

using serial::nrbf::BinaryType;
using serial::nrbf::Primitive;

// Looked up by the first of each pair only: a member already declared Single, Double or Byte is
// refused.
constexpr std::pair<Primitive, Primitive> MISTYPED[] = {{Primitive::Int32, Primitive::Single},
                                                        {Primitive::Int64, Primitive::Double},
                                                        {Primitive::Boolean, Primitive::Byte}};

// Past a length-prefixed text.
std::size_t SkipText(std::string_view bytes, std::size_t at) {
    std::size_t length = 0;
    // Each byte carries low bits of the length first, and its top bit says that another follows. A
    // lone 0x05 means five characters, so the result is six past the start.
    for (int shift = 0;; shift += serial::nrbf::LENGTH_BITS) {
        const auto byte = static_cast<std::uint8_t>(bytes.at(at++));
        length |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) return at + length;
    }
}

}  // namespace

std::string Mistype(std::string bytes, std::string_view className, std::string_view member) {
    const auto graph = serial::nrbf::Graph::Parse(bytes);
    const auto layout = std::ranges::find(graph.layouts, className, &serial::nrbf::Layout::name);
    if (layout == graph.layouts.end()) throw std::invalid_argument("The save describes no " + std::string(className));
    const auto& names = layout->memberNames;
    const auto index = std::ranges::find(names, member) - names.begin();
    if (index == std::ssize(names))
        throw std::invalid_argument(std::string(className) + " has no " + std::string(member));

    // After the names, a kind for each member; then what each kind needs: a primitive's type, a class's name.
    const std::size_t kinds = names.back().data() + names.back().size() - bytes.data();
    std::size_t at = kinds + names.size();
    // Kinds without details, such as a plain string, take no room here. With members String,
    // Primitive and the wanted one third, `at` moves on by one byte only.
    for (std::ptrdiff_t i = 0; i < index; ++i) {
        switch (BinaryType(bytes.at(kinds + i))) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: ++at; break;
            case BinaryType::SystemClass: at = SkipText(bytes, at); break;
            case BinaryType::Class: at = SkipText(bytes, at) + sizeof(std::int32_t); break;
            default: break;
        }
    }
    if (BinaryType(bytes.at(kinds + index)) != BinaryType::Primitive) {
        throw std::invalid_argument(std::string(member) + " is not a primitive");
    }
    const auto primitive = static_cast<Primitive>(bytes.at(at));
    const auto swap = std::ranges::find(MISTYPED, primitive, &std::pair<Primitive, Primitive>::first);
    if (swap == std::end(MISTYPED)) throw std::invalid_argument(std::string(member) + " cannot be mistyped");
    bytes.at(at) = static_cast<char>(swap->second);
    return bytes;
}

}  // namespace torvek::test
