#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvek::serial {

// Parsed JSON. Members keep their order, and a number keeps its digits until its field's type is known, so that it is
// rounded only once.
struct JsonNode {
    enum class Type { Null, True, False, Number, Text, Array, Object };

    // Throws FormatError.
    static JsonNode Parse(std::string_view json);

    Type type = Type::Null;
    std::string name;  // of a member of an object
    std::string text;
    std::vector<JsonNode> children;
};

}  // namespace torvek::serial
