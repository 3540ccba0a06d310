#include <algorithm>
#include <charconv>
#include <cmath>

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
        out += '"';
        AppendEscaped(text);
        out += '"';
    }

    // Of a well-formed sequence of UTF-8 that begins with that lead: its length (none, for a byte that begins none),
    // and the range of its second byte; the bytes after the second are 80 to BF.
    struct Sequence {
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
    };
    static constexpr Sequence SequenceAfter(unsigned char lead) {
        if (lead >= 0xC2 && lead <= 0xDF) return {2};
        if (lead == 0xE0) return {3, 0xA0};
        if (lead == 0xED) return {3, 0x80, 0x9F};  // not the surrogates
        if (lead >= 0xE1 && lead <= 0xEF) return {3};
        if (lead == 0xF0) return {4, 0x90};
        if (lead >= 0xF1 && lead <= 0xF3) return {4};
        if (lead == 0xF4) return {4, 0x80, 0x8F};  // nothing past U+10FFFF
        return {};
    }

    // Quotes, backslashes and control bytes are escaped; well-formed UTF-8 is kept as it is, and each byte that cannot
    // begin or go on with a well-formed sequence becomes one U+FFFD (a sequence cut short, one for all its bytes).
    void AppendEscaped(std::string_view text) {
        static constexpr char HEX[] = "0123456789abcdef";
        static constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";
        const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        std::size_t plainFrom = 0;
        const auto flushTo = [&](std::size_t end) { out.append(text.substr(plainFrom, end - plainFrom)); };
        std::size_t i = 0;
        while (i < text.size()) {
            const unsigned char c = byteAt(i);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
                ++i;
                continue;
            }
            if (c < 0x80) {
                flushTo(i);
                switch (c) {
                    case '"': out += "\\\""; break;
                    case '\\': out += "\\\\"; break;
                    case '\b': out += "\\b"; break;
                    case '\t': out += "\\t"; break;
                    case '\n': out += "\\n"; break;
                    case '\f': out += "\\f"; break;
                    case '\r': out += "\\r"; break;
                    default: {
                        const char escape[] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
                        out.append(escape, sizeof escape);
                    }
                }
                plainFrom = ++i;
                continue;
            }
            const auto [length, low, high] = SequenceAfter(c);
            std::size_t taken = length == 0 ? 0 : 1;
            while (taken > 0 && taken < length && i + taken < text.size()) {
                const unsigned char next = byteAt(i + taken);
                if (next < (taken == 1 ? low : 0x80) || next > (taken == 1 ? high : 0xBF)) break;
                ++taken;
            }
            if (taken == length && length > 0) {
                i += length;
                continue;
            }
            // A lead that cannot begin a sequence is passed; a sequence cut short is dropped and its next byte read
            // anew.
            flushTo(i);
            out += REPLACEMENT;
            i += taken == 0 ? 1 : taken;
            plainFrom = i;
        }
        flushTo(text.size());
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
