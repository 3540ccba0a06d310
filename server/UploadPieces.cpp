// Where an uploaded file's bytes are kept: in pieces of `UPLOAD_PIECE`, each row of `upload_pieces` written and
// deleted in a transaction of its own, so that a file of 16 MiB never holds the service's lock for more than one
// piece at a time. A file names its row of `uploads` only once every piece is written, and a row that no file names
// is deleted; what a stop leaves half done either way is deleted at the next start.
#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "server/Service.h"

namespace torvek::standin {

void Service::StorePieces(const Call& call) {
    const std::string& bytes = call.body;
    for (std::size_t at = 0, piece = 0; at < bytes.size(); at += UPLOAD_PIECE, ++piece) {
        if (checkpointer) checkpointer->WaitForRoom();
        lock.LetThoseWaitingGoFirst();
        InTransaction([&] {
            StorePiece(*call.upload, static_cast<int>(piece), bytes.data() + at,
                       std::min(UPLOAD_PIECE, bytes.size() - at));
        });
    }
}

void Service::StorePiece(std::int64_t upload, int piece, const char* bytes, std::size_t size) {
    auto& store = Prepare("INSERT INTO upload_pieces (upload, piece, bytes) VALUES (?, ?, ?)", upload, piece);
    store.bind(3, bytes, static_cast<int>(size));
    store.exec();
}

void Service::RequireRoomFor(std::int64_t account, const std::string& tokenHash, std::size_t bytes) {
    // What the account will keep once this upload is finalized: its other files, stored or waiting, and this one,
    // which then replaces the file of its name.
    auto& kept = Prepare(
        "SELECT COALESCE(SUM(CASE WHEN f.token_hash = ? THEN 0 "
        "ELSE COALESCE(c.size, 0) + COALESCE(p.size, 0) END), 0) FROM files f "
        "LEFT JOIN uploads c ON c.id = f.content_upload LEFT JOIN uploads p ON p.id = f.pending_upload "
        "WHERE f.account = ?",
        tokenHash, account);
    kept.executeStep();
    const std::int64_t limit = std::int64_t{options.settings.uploadMegabytesOfAnAccount} << 20;
    if (kept.getColumn(0).getInt64() + static_cast<std::int64_t>(bytes) > limit) {
        throw Refused(
            413, "upload_limit",
            "An account keeps " + std::to_string(options.settings.uploadMegabytesOfAnAccount) + " MB of files at most");
    }
}

void Service::LetGo(std::vector<std::int64_t> uploads) noexcept {
    // Deleting overwrites what is deleted, so it writes as much as the upload did: a piece at a time, too.
    constexpr char NEXT_PIECE[] =
        "DELETE FROM upload_pieces WHERE rowid = (SELECT rowid FROM upload_pieces WHERE upload = ? LIMIT 1)";
    for (const std::int64_t upload : uploads) {
        try {
            for (bool isMore = true; isMore;) {
                if (checkpointer) checkpointer->WaitForRoom();
                lock.LetThoseWaitingGoFirst();
                InTransaction([&] {
                    isMore = Prepare(NEXT_PIECE, upload).exec() > 0;
                    if (!isMore) Prepare("DELETE FROM uploads WHERE id = ?", upload).exec();
                });
            }
        } catch (const std::exception& fault) {
            // The call's own work is done and kept; what is left is deleted at the next start.
            Log::Write(
                Log::Kind::Error,
                std::string("The stand-in server could not delete an upload that no file keeps: ") + fault.what());
        }
    }
}

void Service::SweepUploads() {
    std::vector<std::int64_t> unnamed;
    SQLite::Statement query(db,
                            "SELECT id FROM uploads WHERE id NOT IN (SELECT pending_upload FROM files WHERE "
                            "pending_upload IS NOT NULL UNION SELECT content_upload FROM files WHERE content_upload IS "
                            "NOT NULL)");
    while (query.executeStep()) unnamed.push_back(query.getColumn(0).getInt64());
    query.reset();
    LetGo(std::move(unnamed));
}

void Service::MoveFilesIntoPieces() {
    bool isOld = false;
    SQLite::Statement columns(db, "PRAGMA table_info(files)");
    while (columns.executeStep()) isOld = isOld || columns.getColumn(1).getString() == "content";
    columns.reset();
    if (!isOld) return;
    // The bytes of each file, stored or waiting, become an upload of their own, in one transaction before any call.
    SQLite::Transaction transaction(db);
    db.exec("ALTER TABLE files ADD COLUMN pending_upload INTEGER");
    db.exec("ALTER TABLE files ADD COLUMN content_upload INTEGER");
    std::vector<std::int64_t> rows;
    SQLite::Statement all(db, "SELECT rowid FROM files WHERE pending IS NOT NULL OR content IS NOT NULL");
    while (all.executeStep()) rows.push_back(all.getColumn(0).getInt64());
    all.reset();
    for (const std::int64_t row : rows) {
        for (const char* column : {"pending", "content"}) {
            SQLite::Statement read(db, std::string("SELECT account, ") + column + " FROM files WHERE rowid = ?");
            read.bind(1, row);
            read.executeStep();
            if (read.getColumn(1).isNull()) continue;
            const std::int64_t account = read.getColumn(0).getInt64();
            const std::string bytes = read.getColumn(1).getString();
            read.reset();
            SQLite::Statement made(db, "INSERT INTO uploads (account, size) VALUES (?, ?)");
            made.bind(1, account);
            made.bind(2, static_cast<std::int64_t>(bytes.size()));
            made.exec();
            const std::int64_t upload = db.getLastInsertRowid();
            for (std::size_t at = 0, piece = 0; at < bytes.size(); at += UPLOAD_PIECE, ++piece) {
                StorePiece(upload, static_cast<int>(piece), bytes.data() + at,
                           std::min(UPLOAD_PIECE, bytes.size() - at));
            }
            SQLite::Statement named(db, std::string("UPDATE files SET ") + column + "_upload = ? WHERE rowid = ?");
            named.bind(1, upload);
            named.bind(2, row);
            named.exec();
        }
    }
    for (auto& [sql, statement] : statements) statement->reset();
    db.exec("ALTER TABLE files DROP COLUMN pending");
    db.exec("ALTER TABLE files DROP COLUMN content");
    transaction.commit();
}

}  // namespace torvek::standin
