// An uploaded file is kept in pieces, each written in a transaction of its own; what no file names is deleted, now
// or at the next start, and a database made before pieces keeps its files.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "server/Service.h"
#include "server/ServiceLock.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/StoredFiles.h"

namespace torvek::test {
namespace {

using standin::Service;

// Bytes that show a piece out of place or cut: each position holds its own count.
std::string Numbered(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    return bytes;
}

class UploadPiecesTest : public ServerTest {
protected:
    std::filesystem::path Database() const { return folder.path / "standin.sqlite"; }

    int Count(const char* table) const {
        SQLite::Database db(Database().string(), SQLite::OPEN_READONLY);
        return db.execAndGet(std::string("SELECT count(*) FROM ") + table).getInt();
    }

    // Sends the bytes for the file, and finalizes them unless told not to; the last refusal's status, or 200.
    int Upload(Peer& peer, const std::string& name, const std::string& bytes, bool finalize = true) {
        const std::string request = serial::ToJson(hosted::UploadRequest{peer.login.entity, name});
        const auto begun = peer.Hosted(hosted::INITIATE_UPLOAD.path, request);
        if (!begun || begun->status != 200) return begun ? begun->status : -1;
        const auto addresses = serial::FromJson<hosted::UploadAddresses>(begun->body);
        const auto put = peer.http.Put("/" + addresses.uploadUrls.at(0), {{hosted::TICKET_HEADER, peer.ticket}}, bytes,
                                       "application/json");
        if (!put || put->status != 200 || !finalize) return put ? put->status : -1;
        const auto done = peer.Hosted(hosted::FINALIZE_UPLOAD.path, request);
        return done ? done->status : -1;
    }

    TemporaryFolder folder;
};

TEST_F(UploadPiecesTest, AFileIsKeptWholeInItsOrderAndWhatNoFileNamesIsDeleted) {
    auto options = Options(folder.path);
    options.settings.uploadMegabytesOfAnAccount = 1;
    server = std::make_unique<StandInServer>(options);
    Peer owner(server->Port(), "owner");
    const std::string first = Numbered(3 * Service::UPLOAD_PIECE + 5);
    ASSERT_EQ(Upload(owner, "career.json", first), 200);
    EXPECT_EQ(StoredFiles(Database()).at("career.json"), first);
    EXPECT_EQ(Count("upload_pieces"), 4);

    // Bytes sent and then forgotten for a new token, bytes sent and not finalized, then bytes that replace the file:
    // each time, what no file names any more is gone.
    ASSERT_EQ(Upload(owner, "career.json", Numbered(2 * Service::UPLOAD_PIECE), false), 200);
    EXPECT_EQ(Count("uploads"), 2);
    ASSERT_EQ(Upload(owner, "career.json", Numbered(Service::UPLOAD_PIECE + 1), false), 200);
    EXPECT_EQ(Count("uploads"), 2) << "the first bytes in waiting are gone";
    EXPECT_EQ(StoredFiles(Database(), "pending_upload").at("career.json"), Numbered(Service::UPLOAD_PIECE + 1));
    const std::string second = Numbered(Service::UPLOAD_PIECE / 2);
    ASSERT_EQ(Upload(owner, "career.json", second), 200);
    EXPECT_EQ(StoredFiles(Database()).at("career.json"), second);
    EXPECT_EQ(Count("uploads"), 1);
    EXPECT_EQ(Count("upload_pieces"), 1);

    // An empty file is a file; one refused for the account's room writes nothing.
    ASSERT_EQ(Upload(owner, "empty.json", ""), 200);
    EXPECT_EQ(Count("uploads"), 2);
    EXPECT_EQ(Upload(owner, "large.json", std::string(1 << 20, 'l')), 413);
    EXPECT_EQ(Count("uploads"), 2);
    EXPECT_EQ(Count("upload_pieces"), 1);
}

// A server killed while an upload is written, or before it deletes what a file no longer names, leaves rows that no
// file names; the next start deletes them and keeps every file.
TEST_F(UploadPiecesTest, WhatAStopLeftHalfWrittenIsDeletedAtTheNextStart) {
    Start(folder.path);
    const std::string kept = Numbered(Service::UPLOAD_PIECE + 9);
    {
        Peer owner(server->Port(), "owner");
        ASSERT_EQ(Upload(owner, "career.json", kept), 200);
    }
    server.reset();
    {
        SQLite::Database db(Database().string(), SQLite::OPEN_READWRITE);
        const std::int64_t account = db.execAndGet("SELECT account FROM files").getInt64();
        for (int upload = 0; upload < 2; ++upload) {
            db.exec("INSERT INTO uploads (account, size) VALUES (" + std::to_string(account) + ", 600000)");
            db.exec("INSERT INTO upload_pieces (upload, piece, bytes) VALUES (last_insert_rowid(), 0, zeroblob(1000))");
        }
    }
    Start(folder.path);
    EXPECT_EQ(Count("uploads"), 1);
    EXPECT_EQ(Count("upload_pieces"), 2);
    EXPECT_EQ(StoredFiles(Database()).at("career.json"), kept);
}

// A database of a server from before files were kept in pieces: each file's bytes, stored or waiting, are moved into
// pieces as the server starts, and play on as any other's.
TEST_F(UploadPiecesTest, TheFilesOfAnOlderDatabaseAreKeptInPieces) {
    Start(folder.path);
    { Peer owner(server->Port(), "owner"); }
    server.reset();
    const std::string stored = Numbered(2 * Service::UPLOAD_PIECE + 3), waiting = Numbered(11);
    {
        SQLite::Database db(Database().string(), SQLite::OPEN_READWRITE);
        db.exec(
            "DROP TABLE files; DROP TABLE upload_pieces; DROP TABLE uploads; "
            "CREATE TABLE files (account INTEGER NOT NULL REFERENCES accounts(id), name TEXT NOT NULL, token_hash "
            "TEXT, pending BLOB, content BLOB, PRIMARY KEY (account, name))");
        SQLite::Statement insert(db, "INSERT INTO files (account, name, pending, content) VALUES (?, ?, ?, ?)");
        const std::int64_t account = db.execAndGet("SELECT id FROM accounts").getInt64();
        insert.bind(1, account);
        insert.bind(2, "career.json");
        insert.bind(3, waiting.data(), static_cast<int>(waiting.size()));
        insert.bind(4, stored.data(), static_cast<int>(stored.size()));
        insert.exec();
        insert.reset();
        insert.bind(2, "none.json");
        insert.bind(3);
        insert.bind(4);
        insert.exec();
    }
    Start(folder.path);
    EXPECT_EQ(StoredFiles(Database()).at("career.json"), stored);
    EXPECT_EQ(StoredFiles(Database(), "pending_upload").at("career.json"), waiting);
    {
        SQLite::Database db(Database().string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(db.execAndGet("SELECT count(*) FROM pragma_table_info('files') WHERE name IN ('pending', 'content')")
                      .getInt(),
                  0);
        EXPECT_EQ(db.execAndGet("SELECT count(*) FROM files").getInt(), 2);
    }
    Peer owner(server->Port(), "owner");
    const std::string request = serial::ToJson(hosted::UploadRequest{owner.login.entity, "career.json"});
    ASSERT_EQ(owner.Hosted(hosted::FINALIZE_UPLOAD.path, request)->status, 200) << "the bytes in waiting are kept";
    EXPECT_EQ(StoredFiles(Database()).at("career.json"), waiting);
    EXPECT_EQ(Count("uploads"), 1);
}

// An upload between its pieces lets every call that was waiting have the lock first, each time.
TEST(ServiceLockTest, AnUploadBetweenItsPiecesGoesBehindTheCallsWaiting) {
    standin::ServiceLock lock;
    std::mutex orderLock;
    std::vector<std::string> order;
    const auto took = [&](const std::string& who) {
        const std::lock_guard hold(orderLock);
        order.push_back(who);
    };
    for (int round = 0; round < 50; ++round) {
        lock.lock();
        std::vector<std::thread> calls;
        for (int call = 0; call < 2; ++call) {
            calls.emplace_back([&] {
                const std::lock_guard hold(lock);
                took("call");
            });
        }
        while (lock.Waiting() < 2) std::this_thread::yield();
        lock.unlock();
        lock.LetThoseWaitingGoFirst();
        lock.lock();
        took("piece");
        lock.unlock();
        for (std::thread& call : calls) call.join();
    }
    ASSERT_EQ(order.size(), 150u);
    for (std::size_t i = 2; i < order.size(); i += 3) EXPECT_EQ(order[i], "piece") << "round " << i / 3;
}

}  // namespace
}  // namespace torvek::test
