/*
 * Reads a JSON resource by its extensionless path and strips line breaks, as the header's
 * templates do before they parse.
 */
#include "engine/core/persistence/JsonConverter.h"

#include "platform/Resources.h"

namespace torvek::JsonConverter {

std::string LoadResourceTextfile(std::string_view path) {
    return Resources::Read(std::string(path) + ".json");
}

std::string WithoutLineBreaks(std::string_view json) {
    std::string text(json);
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

}  // namespace torvek::JsonConverter
