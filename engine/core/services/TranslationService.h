#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/FormatArgument.h"

namespace torvek {

// Every text that the user reads, by key, from the fragments assets/strings/*.xml; those of the running sport override
// the shared ones. Any thread may look texts up, but not while another one reloads them or sets the observer.
class TranslationService final : public IStringProvider {
public:
    static TranslationService& Instance();

    TranslationService() { Reload(); }
    TranslationService(const TranslationService&) = delete;
    TranslationService& operator=(const TranslationService&) = delete;

    // For a change of sport; arrays handed out before are no longer valid. A malformed fragment, or a key that occurs
    // twice in one layer, is logged and stops the load, keeping what was read until then.
    void Reload();

    std::string GetString(std::string_view key) const;
    std::string GetString(std::string_view key, const FormatArgument& arg) const;
    const std::vector<std::string>& GetStringsArray(std::string_view key) const;

    std::string getString(std::string_view res) const override { return GetString(res); }
    const std::vector<std::string>& getStringArray(std::string_view res) const override { return GetStringsArray(res); }

    // Whether there is a text or an array of that name.
    bool Has(std::string_view key) const;

    // A lookup that finds nothing is silent; this is how tools get to know. Called on the thread that looks up.
    void ObserveMissingKeys(std::function<void(std::string_view key)> observer);

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;  // a lookup need not copy its key
    };
    template <class Value>
    using Table = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    template <class Value>
    const Value& LookUp(const Table<Value>& table, std::string_view key) const;

    Table<std::string> translations;
    Table<std::vector<std::string>> translationsArrays;
    std::function<void(std::string_view)> onMissingKey;
};

}  // namespace torvek
