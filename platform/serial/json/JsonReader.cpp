#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ProcessWide.h"
#include "platform/serial/ForEachField.h"
#include "platform/serial/JsonDefault.h"
#include "platform/serial/Serial.h"
#include "platform/serial/json/JsonNode.h"

namespace torvek::serial {
namespace {

using Kind = Shape::Kind;
using Type = JsonNode::Type;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// The member of `object` that each name gets, or null. A name spelt exactly goes before one in another case.
std::vector<const JsonNode*> MatchMembers(const JsonNode& object, const std::vector<std::string_view>& names) {
    std::vector<const JsonNode*> members(names.size());
    auto expected = names.begin();
    for (const JsonNode& member : object.children) {
        auto name =
            expected != names.end() && *expected == member.name ? expected : std::ranges::find(names, member.name);
        const bool isExact = name != names.end();
        if (!isExact)
            name = std::ranges::find_if(names, [&](auto other) { return EqualIgnoringCase(other, member.name); });
        if (name == names.end()) continue;

        const JsonNode*& match = members[name - names.begin()];
        if (isExact || !match || match->name != *name) match = &member;
        expected = name + 1;
    }
    return members;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Takes "3.0" and "1e3" too.
template <class Integer>
std::optional<Integer> ParseWholeNumber(std::string_view text) {
    if (const auto number = ParseNumber<Integer>(text)) return number;
    constexpr double LIMIT = -static_cast<double>(std::numeric_limits<Integer>::min());
    const auto real = ParseNumber<double>(text);
    if (!real || *real != std::trunc(*real) || *real < -LIMIT || *real >= LIMIT) return std::nullopt;
    return static_cast<Integer>(*real);
}

// Needs no depth limit of its own: it follows a tree that has one.
class JsonReader {
public:
    void Read(const JsonNode& node, Value value) {
        path.push_back(&node);
        if (node.type == Type::Null) {
            ReadNull(value);
        } else {
            ReadPresent(node, value);
        }
        path.pop_back();
    }

private:
    void ReadNull(Value value) const {
        switch (value.shape.kind) {
            case Kind::Text: value.As<std::string>().clear(); break;
            case Kind::Pointer: value.shape.As<PointerShape>().assign(value.address, nullptr); break;
            case Kind::Optional: value.shape.As<OptionalShape>().reset(value.address, false); break;
            case Kind::List:
            case Kind::Map: value.shape.As<SequenceShape>().clear(value.address); break;
            case Kind::Struct:
            case Kind::Array:
            case Kind::Pair: break;
            default: Fail("a value");
        }
    }

    void ReadPresent(const JsonNode& node, Value value) {
        switch (value.shape.kind) {
            case Kind::Bool: value.As<bool>() = BoolOf(node); break;
            case Kind::Int: value.As<int>() = WholeNumberOf<int>(node.text); break;
            case Kind::Int64: value.As<std::int64_t>() = WholeNumberOf<std::int64_t>(node.text); break;
            case Kind::Float: value.As<float>() = RealOf<float>(node.text); break;
            case Kind::Double: value.As<double>() = RealOf<double>(node.text); break;
            case Kind::Text: value.As<std::string>() = TextOf(node); break;
            case Kind::Enum: value.shape.As<EnumShape>().set(value.address, WholeNumberOf<int>(node.text)); break;
            case Kind::Struct: ReadFields(node, value); break;
            case Kind::Pointer: ReadPointer(node, value); break;
            case Kind::Optional: ReadOptional(node, value); break;
            case Kind::Pair: ReadPair(node, value); break;
            case Kind::Map: ReadMap(node, value); break;
            case Kind::List:
            case Kind::Array: ReadItems(node, value); break;
        }
    }

    bool BoolOf(const JsonNode& node) const {
        if (node.type != Type::True && node.type != Type::False) Fail("true or false");
        return node.type == Type::True;
    }

    template <class Integer>
    Integer WholeNumberOf(std::string_view text) const {
        const auto number = ParseWholeNumber<Integer>(text);
        if (!number) Fail("a whole number within range");
        return *number;
    }

    // "NaN", "Infinity" and "-Infinity" parse as numbers do.
    template <class Real>
    Real RealOf(std::string_view text) const {
        const auto number = ParseNumber<Real>(text);
        if (!number) Fail("a number within range");
        return *number;
    }

    const std::string& TextOf(const JsonNode& node) const {
        if (node.type != Type::Text && node.type != Type::Number) Fail("a text");
        return node.text;
    }

    void ReadFields(const JsonNode& node, Value object) {
        if (node.type != Type::Object) Fail("an object");
        std::vector<std::string_view> names;
        ForEachField(object, [&](const Field& field) {
            if (!field.jsonName.empty()) names.push_back(field.jsonName);
        });
        const auto members = MatchMembers(node, names);
        std::size_t next = 0;
        ForEachField(object, [&](const Field& field) {
            if (field.jsonName.empty()) return;
            if (const JsonNode* member = members.at(next++)) Read(*member, ValueOf(field));
        });
    }

    void ReadPointer(const JsonNode& node, Value pointer) {
        const auto& shape = pointer.shape.As<PointerShape>();
        if (!shape.assign(pointer.address, shape.createStruct ? shape.createStruct() : CreateRecord(shape.pointee))) {
            throw std::logic_error("A record that is read from JSON lacks SERIAL_RECORD");
        }
        ReadFields(node, shape.Target(pointer.address));
    }

    static std::shared_ptr<void> CreateRecord(const StructShape& declared) {
        const RecordType* type = JsonDefault::Find(declared);
        if (!type) type = declared.declaredType;
        if (type && type->create) return type->create();
        throw std::logic_error("No JsonDefault says what to read for " +
                               std::string(type ? type->name : "a base class"));
    }

    void ReadOptional(const JsonNode& node, Value optional) {
        const auto& shape = optional.shape.As<OptionalShape>();
        if (!shape.get(optional.address)) shape.reset(optional.address, true);
        ReadPresent(node, shape.Content(optional.address));
    }

    void ReadPair(const JsonNode& node, Value pair) {
        if (node.type != Type::Object) Fail("an object");
        const auto& shape = pair.shape.As<PairShape>();
        const auto members = MatchMembers(node, {"Item1", "Item2"});
        if (members[0]) Read(*members[0], shape.first(pair.address));
        if (members[1]) Read(*members[1], shape.second(pair.address));
    }

    void ReadMap(const JsonNode& node, Value map) {
        if (node.type != Type::Object) Fail("an object");
        const auto& shape = map.shape.As<SequenceShape>();
        const auto& entryShape = shape.item.As<PairShape>();
        for (const JsonNode& member : node.children) {
            shape.append(map.address, [&](Value entry) {
                ReadPresent({.type = Type::Text, .text = member.name}, entryShape.first(entry.address));
                Read(member, entryShape.second(entry.address));
            });
        }
    }

    // What a constructor put into a list stays in front of the items that are read.
    void ReadItems(const JsonNode& node, Value sequence) {
        if (node.type != Type::Array) Fail("an array");
        const auto& shape = sequence.shape.As<SequenceShape>();
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            shape.Put(sequence.address, i, [&](Value item) { Read(node.children[i], item); });
        }
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        std::string place = "$";
        for (std::size_t i = 1; i < path.size(); ++i) {
            const JsonNode& parent = *path[i - 1];
            place += parent.type == Type::Object ? '.' + path[i]->name
                                                 : '[' + std::to_string(path[i] - parent.children.data()) + ']';
        }
        throw FormatError("Expected " + std::string(expected) + " in the JSON at " + place);
    }

    std::vector<const JsonNode*> path;
};

}  // namespace

void ReadJson(std::string_view text, Value root) {
    JsonReader().Read(JsonNode::Parse(text), root);
}

namespace {

// The last tree parsed under each name, with the text that it was parsed from.
class KeptTrees {
public:
    std::shared_ptr<const JsonNode> Find(std::string_view name, std::string_view text) {
        const std::lock_guard lock(mutex);
        const auto kept = trees.find(name);
        return kept != trees.end() && kept->second.text == text ? kept->second.tree : nullptr;
    }

    void Keep(std::string_view name, std::string_view text, std::shared_ptr<const JsonNode> tree) {
        const std::lock_guard lock(mutex);
        trees.insert_or_assign(std::string(name), Kept{std::string(text), std::move(tree)});
    }

private:
    struct Kept {
        std::string text;
        std::shared_ptr<const JsonNode> tree;
    };

    std::mutex mutex;
    std::map<std::string, Kept, std::less<>> trees;
};

}  // namespace

void ReadKeptJson(std::string_view name, std::string_view text, Value root) {
    KeptTrees& kept = ProcessWide<KeptTrees>();
    std::shared_ptr<const JsonNode> tree = kept.Find(name, text);
    if (!tree) {
        tree = std::make_shared<const JsonNode>(JsonNode::Parse(text));
        kept.Keep(name, text, tree);
    }
    JsonReader().Read(*tree, root);
}

}  // namespace torvek::serial
