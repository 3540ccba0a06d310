#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>

namespace torvek {

// Copies what the narrative engines write into a file, one text a line, for people to read and scripts to search.
class TextLog {
public:
    // What the career holds already is not copied.
    explicit TextLog(const std::filesystem::path& file);

    // Throws when the file cannot be written.
    void AppendNewTexts();

private:
    std::string TakeNewTexts();
    std::string TakeArticle(const std::string& linkId);
    bool IsNew(const std::string& id) { return seenIds.insert(id).second; }

    std::filesystem::path path;
    std::ofstream out;
    std::unordered_set<std::string> seenIds;
};

}  // namespace torvek
