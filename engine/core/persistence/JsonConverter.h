#pragma once

#include <string>
#include <string_view>

#include "platform/serial/Serial.h"

// The one way between objects and JSON text, for assets, the career export and the online services alike.
// Every failure is thrown to the caller.
namespace torvek::JsonConverter {

// The text of a resource, by its path without the extension: "Data/teams".
std::string LoadResourceTextfile(std::string_view path);

// Line breaks go wherever they stand, so a text value may run over several lines.
std::string WithoutLineBreaks(std::string_view json);

template <class T>
T FromJson(std::string_view json) {
    return serial::FromJson<T>(WithoutLineBreaks(json));
}

// An asset's text is parsed once while it stays the same, however often it is read.
template <class T>
T FromResFile(std::string_view path) {
    T root{};
    serial::ReadKeptJson(path, WithoutLineBreaks(LoadResourceTextfile(path)), serial::Value::Of(root));
    return root;
}

template <class T>
std::string ToJson(const T& target) {
    return serial::ToJson(target);
}

}  // namespace torvek::JsonConverter
