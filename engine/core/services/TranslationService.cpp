/*
 * Loads the translation files into two tables, one of strings and one of arrays, and answers
 * lookups from them. Reload parses the files of each layer into fragments, then lets each layer
 * write its entries over those of the layer before. Faults travel as exceptions from
 * Fragment::Fail up to Reload, which logs them. Lookups go through LookUp, which returns a
 * reference into a table or to a shared empty value, so Reload must not run while such a reference
 * is in use.
 */
#include "engine/core/services/TranslationService.h"

#include <filesystem>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include <pugixml.hpp>

#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"
#include "platform/Resources.h"

namespace torvek {
namespace {

using StringExtensions::format;

// Followed only in array items; a string that starts with it is kept as written.
constexpr std::string_view REFERENCE_PREFIX = "@string/";

// One translation file. A fault in it is raised only when its turn comes, so that the files before it are kept.
class Fragment {
public:
    explicit Fragment(std::filesystem::path file) : file(std::move(file)) {
        // The parameter has been moved from, so the path is read from the member. Whitespace-only
        // text is kept in the tree, which preserves a blank between two inline elements of a
        // string.
        parsed = document.load_file(this->file.c_str(), pugi::parse_full | pugi::parse_ws_pcdata);
    }

    pugi::xml_node Root() const {
        if (!parsed) Fail(format("{0} at byte {1}", parsed.description(), parsed.offset));
        const pugi::xml_node root = document.child("resources");
        if (!root) Fail("the root element is not <resources>");
        return root;
    }

    [[noreturn]] void Fail(std::string_view fault) const {
        throw std::runtime_error(format("Cannot load the translations of {0}: {1}", file.string(), fault));
    }

private:
    std::filesystem::path file;
    pugi::xml_document document;
    pugi::xml_parse_result parsed;
};

// The shared fragments, or those of one sport.
class Layer {
public:
    explicit Layer(const std::vector<std::filesystem::path>& files) {
        for (const std::filesystem::path& file : files) {
            if (file.extension() == ".xml") fragments.emplace_back(file);
        }
    }

    // Puts what `read` makes of each such element into the table, over the entries of the layers below.
    template <class Table, class Read>
    void Load(const char* element, Table& table, Read read) const {
        // The views point into the parsed documents, which outlive this set. It spans all
        // fragments of the layer but only one element name, so a string and an array may share a
        // key, and a sport may repeat a shared key.
        std::unordered_set<std::string_view> keys;
        for (const Fragment& fragment : fragments) {
            for (const pugi::xml_node entry : fragment.Root().children(element)) {
                // pugixml gives an empty value for an absent attribute, so a missing name and an
                // empty one are both caught below.
                const std::string_view key = entry.attribute("name").value();
                if (key.empty()) fragment.Fail(format("a <{0}> has no name", element));
                if (!keys.insert(key).second) fragment.Fail(format("the key \"{0}\" occurs twice", key));
                table.insert_or_assign(std::string(key), read(entry));
            }
        }
    }

private:
    std::vector<Fragment> fragments;
};

// Joins the text of nested elements in document order, dropping their tags: "Win <b>now</b>"
// becomes "Win now". Comments are skipped only as children; a comment passed in as the node itself
// gives its text.
void AppendText(std::string& text, pugi::xml_node node) {
    text += node.value();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_comment && child.type() != pugi::node_pi) AppendText(text, child);
    }
}

std::string ReadText(pugi::xml_node node) {
    std::string text;
    AppendText(text, node);
    return StringExtensions::ReplaceAll(text, "\\'", "'");
}

// Without this test the line breaks between the items would become items too. An empty element is
// not indentation and stays as an empty item, so later indexes do not shift.
bool IsIndentation(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata &&
           std::string_view(node.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// By the rules of the format every node is an item, even a comment.
std::vector<std::string> ReadItems(pugi::xml_node array, const IStringProvider& strings) {
    std::vector<std::string> items;
    for (const pugi::xml_node node : array.children()) {
        if (IsIndentation(node)) continue;
        const std::string text = ReadText(node);
        const bool isReference = text.starts_with(REFERENCE_PREFIX);
        // "@string/team" becomes the text stored under "team", copied now. An unknown key gives an
        // empty item, which keeps its place in the array.
        items.push_back(isReference ? strings.getString(text.substr(REFERENCE_PREFIX.size())) : text);
    }
    return items;
}

}  // namespace

TranslationService& TranslationService::Instance() {
    return ProcessWide<TranslationService>();
}

void TranslationService::Reload() {
    // Cleared first, so that keys found only in the previous sport do not linger.
    translations.clear();
    translationsArrays.clear();
    try {
        const Resources::Listing files = Resources::List("strings");
        const Layer layers[] = {Layer(files.shared), Layer(files.ofSport)};

        // All the strings come first, because an array may refer to any of them.
        const auto readArray = [this](pugi::xml_node array) { return ReadItems(array, *this); };
        // Shared first, sport second, as the later layer overwrites. A fault while the strings
        // load skips the arrays altogether.
        for (const Layer& layer : layers) layer.Load("string", translations, ReadText);
        for (const Layer& layer : layers) layer.Load("string-array", translationsArrays, readArray);
    } catch (const std::exception& error) {
        Log::Write(Log::Kind::Error, error.what());
    }
}

template <class Value>
const Value& TranslationService::LookUp(const Table<Value>& table, std::string_view key) const {
    if (const auto found = table.find(key); found != table.end()) return found->second;

    if (onMissingKey) onMissingKey(key);
    static const Value EMPTY;
    return EMPTY;
}

std::string TranslationService::GetString(std::string_view key) const {
    return LookUp(translations, key);
}

std::string TranslationService::GetString(std::string_view key, const FormatArgument& arg) const {
    return format(LookUp(translations, key), arg);
}

const std::vector<std::string>& TranslationService::GetStringsArray(std::string_view key) const {
    return LookUp(translationsArrays, key);
}

// Does not go through LookUp, so asking for an absent key is not reported to the observer.
bool TranslationService::Has(std::string_view key) const {
    return translations.contains(key) || translationsArrays.contains(key);
}

// An empty function turns the reports off again, since LookUp tests it before the call.
void TranslationService::ObserveMissingKeys(std::function<void(std::string_view key)> observer) {
    onMissingKey = std::move(observer);
}

}  // namespace torvek
