#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/serial/ForEachField.h"
#include "platform/serial/Nesting.h"
#include "platform/serial/Serial.h"

namespace torvek::serial {
namespace {

using Kind = Shape::Kind;

class JsonWriter {
public:
    void Write(Value value) {
        if (!value.address) {
            out += "null";
            return;
        }
        switch (value.shape.kind) {
            case Kind::Bool: out += value.As<bool>() ? "true" : "false"; break;
            case Kind::Int: WriteNumber(value.As<int>()); break;
            case Kind::Int64: WriteNumber(value.As<std::int64_t>()); break;
            case Kind::Float: WriteReal(value.As<float>()); break;
            case Kind::Double: WriteReal(value.As<double>()); break;
            case Kind::Text: WriteText(value.As<std::string>()); break;
            case Kind::Enum: WriteNumber(value.shape.As<EnumShape>().get(value.address)); break;
            case Kind::Pointer: Write(value.shape.As<PointerShape>().Target(value.address)); break;
            case Kind::Optional: Write(value.shape.As<OptionalShape>().Content(value.address)); break;
            case Kind::Struct: Enclose('{', '}', [&] { WriteFields(value); }); break;
            case Kind::Pair: Enclose('{', '}', [&] { WritePair(value); }); break;
            case Kind::Map: Enclose('{', '}', [&] { WriteItems(value); }); break;
            case Kind::List:
            case Kind::Array: Enclose('[', ']', [&] { WriteItems(value); }); break;
        }
    }

    std::string out;

private:
    // Each part ends with a comma, and the last comma makes way for the closing bracket.
    template <class Parts>
    void Enclose(char opening, char closing, const Parts& writeParts) {
        out += opening;
        nesting.Descend(writeParts);
        if (out.back() == ',') out.pop_back();
        out += closing;
    }

    void WriteMember(std::string_view name, Value value) {
        WriteText(name);
        out += ':';
        Write(value);
        out += ',';
    }

    void WriteFields(Value object) {
        ForEachField(object, [&](const Field& field) {
            if (!field.jsonName.empty()) WriteMember(field.jsonName, ValueOf(field));
        });
    }

    void WritePair(Value pair) {
        const auto& shape = pair.shape.As<PairShape>();
        WriteMember("Item1", shape.first(pair.address));
        WriteMember("Item2", shape.second(pair.address));
    }

    void WriteItems(Value sequence) {
        const auto& shape = sequence.shape.As<SequenceShape>();
        for (std::size_t i = 0, count = shape.size(sequence.address); i < count; ++i) {
            const Value item = shape.Item(sequence.address, i);
            if (shape.kind == Kind::Map) {
                const auto& entry = item.shape.As<PairShape>();
                WriteMember(KeyText(entry.first(item.address)), entry.second(item.address));
            } else {
                Write(item);
                out += ',';
            }
        }
    }

    static std::string KeyText(Value key) {
        return key.shape.kind == Kind::Text ? key.As<std::string>() : WriteJson(key);
    }

    template <class Number>
    void WriteNumber(Number number) {
        char digits[32];
        out.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    }

    template <class Real>
    void WriteReal(Real number) {
        if (std::isnan(number)) return WriteText("NaN");
        if (std::isinf(number)) return WriteText(number > 0 ? "Infinity" : "-Infinity");
        const std::size_t start = out.size();
        WriteNumber(number);
        if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
    }

    void WriteText(std::string_view text) {
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::all_of(text.begin(), text.end(), isPlain)) {
            out.append(1, '"').append(text).append(1, '"');
        } else {
            out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    Nesting nesting;
};

}  // namespace

std::string WriteJson(Value root) {
    JsonWriter writer;
    writer.Write(root);
    return std::move(writer.out);
}

}  // namespace torvek::serial
