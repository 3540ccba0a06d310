#include "platform/serial/json/JsonNode.h"

#include <nlohmann/json.hpp>

#include "platform/serial/Nesting.h"

namespace torvek::serial {
namespace {

using Type = JsonNode::Type;

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Add(Type::Null); }
    bool boolean(bool value) override { return Add(value ? Type::True : Type::False); }
    bool number_integer(std::int64_t value) override { return Add(Type::Number, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) override { return Add(Type::Number, std::to_string(value)); }
    bool string(std::string& text) override { return Add(Type::Text, text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Type::Object); }
    bool start_array(std::size_t) override { return Open(Type::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The parser hands the digits over with the decimal point of the locale.
    bool number_float(double, const std::string& digits) override {
        std::string text = digits;
        const std::size_t point = text.find_first_not_of("0123456789+-eE");
        if (point != std::string::npos) text[point] = '.';
        return Add(Type::Number, std::move(text));
    }

    bool key(std::string& text) override {
        name = text;
        return true;
    }

    // The parser's own message quotes the text, which may be a reply with a secret in it.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw FormatError("The JSON is malformed at byte " + std::to_string(position));
    }

    JsonNode TakeRoot() { return std::move(top.children.at(0)); }

private:
    bool Add(Type type, std::string text = {}) {
        open.back()->children.push_back({type, std::exchange(name, {}), std::move(text), {}});
        return true;
    }

    bool Open(Type type) {
        if (open.size() > Nesting::MAX_DEPTH) throw FormatError("The JSON nests too deeply");
        Add(type);
        open.push_back(&open.back()->children.back());
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    JsonNode top;
    std::vector<JsonNode*> open{&top};
    std::string name;
};

}  // namespace

JsonNode JsonNode::Parse(std::string_view json) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(json, &builder);
    return builder.TakeRoot();
}

}  // namespace torvek::serial
