#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace torvek {

// Copies what the narrative engines write into a file, one text a line, for people to read and scripts to search.
class TextLog {
public:
    // What the career holds already is not copied.
    explicit TextLog(const std::filesystem::path& file);

    // Throws when the file cannot be written.
    void AppendNewTexts();

    // An event is kept nowhere in the career, so it is handed in.
    void AppendEvent(const std::vector<std::string>& texts);

private:
    std::string TakeNewTexts();
    std::string TakeArticle(const std::string& linkId);
    bool IsNew(const std::string& id) { return seenIds.insert(id).second; }

    std::filesystem::path path;
    std::ofstream out;
    std::unordered_set<std::string> seenIds;
};

}  // namespace torvek
