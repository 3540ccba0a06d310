#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace torvek {

class Signature;

// Copies what the narrative engines write into a file, one text a line, for people to read and scripts to search, and
// into the signature of the career.
class TextLog {
public:
    // What the career holds already is not copied. Either may be left out.
    TextLog(const std::optional<std::filesystem::path>& file, Signature* signature);

    // Throws when the file cannot be written.
    void AppendNewTexts();

    // An event is kept nowhere in the career, so it is handed in.
    void AppendEvent(const std::vector<std::string>& texts);

private:
    std::string TakeNewTexts();
    std::string TakeArticle(const std::string& linkId);
    void Append(const std::string& lines);
    bool IsNew(const std::string& id) { return seenIds.insert(id).second; }

    std::optional<std::filesystem::path> path;
    std::ofstream out;
    Signature* signature;
    std::unordered_set<std::string> seenIds;
};

}  // namespace torvek
