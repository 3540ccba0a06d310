#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvek {

// The translations, as the engines see them. A missing key gives an empty result and is not an error.
class IStringProvider {
public:
    virtual ~IStringProvider() = default;

    virtual std::string getString(std::string_view res) const = 0;
    virtual const std::vector<std::string>& getStringArray(std::string_view res) const = 0;
};

}  // namespace torvek
