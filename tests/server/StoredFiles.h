#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace torvek::test {

// The bytes of each finalized file in the server's database, by name, as an operator would read them back: the
// pieces of the upload that the file names, in their order.
inline std::map<std::string, std::string> StoredFiles(const std::filesystem::path& database,
                                                      const char* which = "content_upload") {
    SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
    SQLite::Statement files(
        db, std::string("SELECT f.name, p.bytes FROM files f JOIN upload_pieces p ON p.upload = f.") + which +
                " ORDER BY f.name, p.piece");
    std::map<std::string, std::string> stored;
    while (files.executeStep()) stored[files.getColumn(0).getString()] += files.getColumn(1).getString();
    return stored;
}

}  // namespace torvek::test
