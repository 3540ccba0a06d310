// The hosted back end's side of the stand-in.
#include <algorithm>
#include <cctype>

#include "online/models/MpFranchises.h"
#include "online/wire/HostedProtocol.h"
#include "platform/SecureRandom.h"
#include "platform/serial/Serial.h"
#include "server/Content.h"
#include "server/Secrets.h"
#include "server/Service.h"

namespace torvek::standin {
namespace {

// The limits on texts count bytes, since RequireText compares size(): a name of 16 two-byte UTF-8
// letters already fills the 32.
constexpr std::size_t MAX_CUSTOM_ID = 128;
constexpr std::size_t MAX_NAME = 32;
constexpr std::size_t MAX_KEY = 64;
constexpr std::size_t MAX_VALUE = 4096;
constexpr std::size_t MAX_AVATAR = 512;
constexpr std::size_t MAX_KEYS_A_CALL = 32;
constexpr int MAX_KEYS_AN_ACCOUNT = 100;
constexpr int KEPT_EVENTS = 1000;
// Login skips this many of the newest tickets and deletes the next one and those older. A 17th
// login thus removes the first ticket, and the device that held it must log in again.
constexpr int KEPT_TICKETS = 16;  // of an account: a device logs in once a run
constexpr int DEFAULT_LEADERBOARD_SIZE = 20;
constexpr int MAX_LEADERBOARD_SIZE = 100;
constexpr char UPLOAD_PATH[] = "hosted/v1/files/upload?token=";

// An empty body is read as an empty object, so a call may come without one. Only a FormatError
// becomes a 400; other exceptions pass through.
template <class Record>
Record Read(const Call& call) {
    try {
        return serial::FromJson<Record>(call.body.empty() ? std::string_view("{}") : std::string_view(call.body));
    } catch (const serial::FormatError&) {
        throw Refused(400, "malformed_body", "The body is not the JSON of this call");
    }
}

std::string Empty() {
    return serial::ToJson(hosted::Nothing{});
}

void RequireText(const std::string& text, std::size_t maximum, const char* what, bool mayBeEmpty = false) {
    if ((!mayBeEmpty && text.empty()) || text.size() > maximum) {
        throw Refused(400, "invalid_value", std::string("The ") + what + " is empty or too long");
    }
}

// A file's name is a label of the caller's files, never a part of a path.
void RequireLabel(const std::string& name) {
    RequireText(name, MAX_KEY, "file name");
    // The character is taken as unsigned because std::isalnum is undefined for negative values,
    // which bytes above 127 would be where char is signed.
    const bool isPlain =
        std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
    if (!isPlain) throw Refused(400, "invalid_value", "A file name holds letters, digits, '.', '_' and '-' only");
}

bool IsStatistic(const std::string& name) {
    return std::ranges::find(hosted::STATISTIC_NAMES, name) != hosted::STATISTIC_NAMES.end();
}

}  // namespace

std::string Service::HostedEntityId(std::int64_t account) {
    auto& query = Prepare("SELECT entity_id FROM accounts WHERE id = ?", account);
    // The account must exist: the column is read without asking whether a row was found.
    query.executeStep();
    return query.getColumn(0).getString();
}

// Works out the energy at `now` from the stored value and the time stored with it, and writes
// nothing. A caller that wants to keep the result passes it to SaveLiveEnergy, value and time
// together.
Rules::Energy Service::LiveEnergy(std::int64_t account, Rules::Millis now) {
    auto& query = Prepare("SELECT le_energy, le_since FROM accounts WHERE id = ?", account);
    query.executeStep();
    const Rules::Energy stored{query.getColumn(0).getInt(), query.getColumn(1).getInt64()};
    return Rules::Regain(options.settings.liveEventEnergy, stored, now);
}

void Service::SaveLiveEnergy(std::int64_t account, Rules::Energy energy) {
    Prepare("UPDATE accounts SET le_energy = ?, le_since = ? WHERE id = ?", energy.value, energy.since, account).exec();
}

std::string Service::Login(Call& call) {
    const auto request = Read<hosted::LoginRequest>(call);
    RequireText(request.customId, MAX_CUSTOM_ID, "custom id");
    // The custom id is looked up and stored as a hash only, so the table never holds the id
    // itself.
    const std::string idHash = Secrets::Hash(request.customId);

    hosted::LoginResult result;
    auto& known = Prepare("SELECT id, entity_id FROM accounts WHERE custom_id_hash = ?", idHash);
    std::int64_t account = 0;
    if (known.executeStep()) {
        account = known.getColumn(0).getInt64();
        result.entity.id = known.getColumn(1).getString();
    } else {
        if (!request.createAccount) throw Refused(404, "unknown_account", "No account has this id");
        // Spent only once an account is really to be made: logins to a known account, and those
        // refused for not asking to create one, cost the address nothing.
        SpendAllowance("accounts", options.settings.accountsFromAnAddress, call);
        result.entity.id = SecureRandom::GenerateId();
        // A new account starts with full energy, counted from the time of this call.
        Prepare("INSERT INTO accounts (custom_id_hash, entity_id, le_energy, le_since) VALUES (?, ?, ?, ?)", idHash,
                result.entity.id, options.settings.liveEventEnergy.maximum, call.now)
            .exec();
        // Read before the ticket is inserted below, as that insert would replace the last row id
        // with the ticket's own.
        account = db.getLastInsertRowid();
        result.newlyCreated = true;
    }
    result.sessionTicket = Secrets::NewTicket();
    result.entity.type = hosted::PLAYER_ENTITY_TYPE;
    // Only the hash is kept. The ticket itself leaves in this reply and cannot be read back from
    // the database later.
    Prepare("INSERT INTO tickets (hash, account) VALUES (?, ?)", Secrets::Hash(result.sessionTicket), account).exec();
    // The oldest go, or logins would fill the disk.
    Prepare(
        "DELETE FROM tickets WHERE account = ? AND rowid <= "
        "(SELECT rowid FROM tickets WHERE account = ? ORDER BY rowid DESC LIMIT 1 OFFSET ?)",
        account, account, KEPT_TICKETS)
        .exec();
    return serial::ToJson(result);
}

std::string Service::GetUserData(Call& call) {
    // The values are made even when no row follows, so an account without data has an empty map
    // rather than none. They stay in the call and the returned text is empty, unlike
    // GetReadOnlyData, which serializes its own.
    auto& values = call.values.emplace();
    auto& query =
        Prepare("SELECT key, value FROM user_data WHERE account = ? AND read_only = 0 ORDER BY key", call.account);
    while (query.executeStep()) values.data[query.getColumn(0).getString()] = query.getColumn(1).getString();
    return {};
}

std::string Service::UpdateUserData(Call& call) {
    const auto request = Read<hosted::DataValues>(call);
    if (request.data.size() > MAX_KEYS_A_CALL) throw Refused(400, "too_many_keys", "Too many keys in one call");
    for (const auto& [key, value] : request.data) {
        RequireText(key, MAX_KEY, "key");
        // An empty value is allowed and stored as such; it does not delete the key.
        RequireText(value, MAX_VALUE, "value", true);
        // read_only is part of the conflict key, so a caller who writes a key that also exists as
        // read-only data gets a row of their own and leaves the other untouched.
        Prepare(
            "INSERT INTO user_data (account, read_only, key, value) VALUES (?, 0, ?, ?) "
            "ON CONFLICT (account, read_only, key) DO UPDATE SET value = excluded.value",
            call.account, key, value)
            .exec();
    }
    // Counted after the writes, when keys that replaced others no longer look like new ones. With
    // 98 kept, 3 sent pass if one of them replaces (100) and are refused if all are new (101). The
    // refusal comes after the writes, so undoing them is up to the caller.
    auto& count = Prepare("SELECT COUNT(*) FROM user_data WHERE account = ? AND read_only = 0", call.account);
    count.executeStep();
    if (count.getColumn(0).getInt() > MAX_KEYS_AN_ACCOUNT) throw Refused(400, "too_many_keys", "Too many keys kept");
    return Empty();
}

std::string Service::GetReadOnlyData(Call& call) {
    hosted::DataValues values;
    auto& query =
        Prepare("SELECT key, value FROM user_data WHERE account = ? AND read_only = 1 ORDER BY key", call.account);
    while (query.executeStep()) values.data[query.getColumn(0).getString()] = query.getColumn(1).getString();
    return serial::ToJson(values);
}

std::string Service::SetDisplayName(Call& call) {
    const auto request = Read<hosted::DisplayNameRequest>(call);
    RequireText(request.displayName, MAX_NAME, "display name");
    Prepare("UPDATE accounts SET display_name = ? WHERE id = ?", request.displayName, call.account).exec();
    return Empty();
}

std::string Service::SetAvatar(Call& call) {
    const auto request = Read<hosted::AvatarRequest>(call);
    // An empty address is accepted, which lets a user clear the avatar.
    RequireText(request.avatarUrl, MAX_AVATAR, "avatar", true);
    Prepare("UPDATE accounts SET avatar_url = ? WHERE id = ?", request.avatarUrl, call.account).exec();
    return Empty();
}

std::string Service::GetTitleData(Call& call) {
    hosted::DataValues values;
    const int week = Rules::WeekOf(call.now);
    // Each value is a string that itself holds JSON, and the whole map is serialized again at the
    // end, so a client has to parse such a value a second time.
    values.data["mp_live_event"] = serial::ToJson(Content::WeeklyLiveEvent(week, options.settings));
    values.data["mp_ranks"] = serial::ToJson(options.settings.gamesForRanks);
    for (const MpFranchise& franchise : franchises.ListFranchises) {
        // A private franchise without a key is left out, since it has no name to be listed under.
        // Those that have one are all given the same code.
        if (franchise.IsPrivate && !franchise.CodeBackendKey.empty()) {
            values.data[franchise.CodeBackendKey] = options.settings.privateFranchiseCode;
        }
    }
    return serial::ToJson(values);
}

std::string Service::WriteEvent(Call& call) {
    const auto request = Read<hosted::PlayerEvent>(call);
    RequireText(request.eventName, MAX_KEY, "event name");
    if (request.body.size() > MAX_KEYS_A_CALL) throw Refused(400, "too_many_keys", "Too many values in one event");
    // Each account keeps many events: they are small, or they would fill the disk.
    const std::string body = serial::ToJson(request.body);
    // The limit is on the serialized text, so names, quotes and braces count towards the 4096
    // bytes as well as the values.
    RequireText(body, MAX_VALUE, "event's body", true);
    Prepare("INSERT INTO events (account, name, body, at) VALUES (?, ?, ?, ?)", call.account, request.eventName, body,
            call.now)
        .exec();
    // The subquery skips the newest 1000 events and finds the id of the next, which goes with all
    // older ones. With 1000 or fewer it finds no row, the comparison is with NULL, and nothing is
    // deleted.
    Prepare(
        "DELETE FROM events WHERE account = ? AND id <= "
        "(SELECT id FROM events WHERE account = ? ORDER BY id DESC LIMIT 1 OFFSET ?)",
        call.account, call.account, KEPT_EVENTS)
        .exec();
    return Empty();
}

std::string Service::UpdateStatistics(Call& call) {
    const auto request = Read<hosted::StatisticsRequest>(call);
    if (request.statistics.size() > hosted::STATISTIC_NAMES.size()) {
        throw Refused(400, "too_many_keys", "Too many statistics in one call");
    }
    // The whole list is checked before the first write, so one bad entry leaves no part of the
    // call stored.
    for (const hosted::Statistic& statistic : request.statistics) {
        if (!IsStatistic(statistic.name)) throw Refused(400, "unknown_statistic", "No such statistic");
        if (statistic.value < 0) throw Refused(400, "invalid_value", "A statistic is never below 0");
    }
    for (const hosted::Statistic& statistic : request.statistics) {
        // The higher value stays: with 50 stored, a 40 changes nothing and a 60 replaces it. Late,
        // repeated or reordered reports, even of one name twice in a call, therefore end in the
        // same result.
        Prepare(
            "INSERT INTO statistics (account, name, value) VALUES (?, ?, ?) "
            "ON CONFLICT (account, name) DO UPDATE SET value = MAX(value, excluded.value)",
            call.account, statistic.name, statistic.value)
            .exec();
    }
    return Empty();
}

std::string Service::GetLeaderboardAroundUser(Call& call) {
    const auto request = Read<hosted::LeaderboardRequest>(call);
    if (!IsStatistic(request.statisticName)) throw Refused(400, "unknown_statistic", "No such statistic");
    // Zero or less means the default of 20, and more than 100 is cut to 100, so the query's LIMIT
    // is between 1 and 100.
    const int size = request.maxResultsCount <= 0 ? DEFAULT_LEADERBOARD_SIZE
                                                  : std::min(request.maxResultsCount, MAX_LEADERBOARD_SIZE);

    // The user's place, ties going to the older account; a user with no value sees the top of the board.
    int start = 0;
    auto& own =
        Prepare("SELECT value FROM statistics WHERE account = ? AND name = ?", call.account, request.statisticName);
    if (own.executeStep()) {
        // Counts the rows ahead of the user, then starts half a page higher. With 30 ahead and a
        // size of 20, the page starts at 20 and the user is its eleventh row; with 3 ahead, 3 - 10
        // is raised to 0.
        auto& above =
            Prepare("SELECT COUNT(*) FROM statistics WHERE name = ? AND (value > ? OR (value = ? AND account < ?))",
                    request.statisticName, own.getColumn(0).getInt(), own.getColumn(0).getInt(), call.account);
        above.executeStep();
        start = std::max(0, above.getColumn(0).getInt() - size / 2);
    }

    hosted::LeaderboardResult result;
    // The order must stay the same as the one that the count above assumes, value down and then
    // account up, or the user could fall outside the page.
    auto& rows = Prepare(
        "SELECT s.value, a.display_name, a.avatar_url FROM statistics s JOIN accounts a ON a.id = s.account "
        "WHERE s.name = ? ORDER BY s.value DESC, s.account LIMIT ? OFFSET ?",
        request.statisticName, size, start);
    // Positions count from 0 over the whole board, not from the start of the page.
    for (int position = start; rows.executeStep(); ++position) {
        result.leaderboard.push_back(
            {position, rows.getColumn(0).getInt(), rows.getColumn(1).getString(), rows.getColumn(2).getString()});
    }
    return serial::ToJson(result);
}

std::string Service::GetCatalog(Call&) {
    return serial::ToJson(hosted::CatalogResult{catalog});
}

std::string Service::GetInventory(Call& call) {
    hosted::InventoryResult result;
    // Items added in the same instant are told apart by rowid, so the list keeps one order from
    // call to call.
    auto& query = Prepare(
        "SELECT instance_id, item_id, item_class FROM inventory WHERE account = ? ORDER BY added, rowid", call.account);
    while (query.executeStep()) {
        result.inventory.push_back(
            {query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString()});
    }
    const Rules::Energy energy = LiveEnergy(call.account, call.now);
    // This reading call also writes: the energy told to the client is the one stored, with its
    // time, for the next calculation to start from.
    SaveLiveEnergy(call.account, energy);
    result.virtualCurrency["LE"] = energy.value;
    return serial::ToJson(result);
}

std::string Service::ConsumeItem(Call& call) {
    const auto request = Read<hosted::ConsumeRequest>(call);
    // The account is part of the search, so another player's item gets the same 404 as one that
    // does not exist. The writes below name the instance alone and rely on this check.
    auto& query = Prepare("SELECT uses FROM inventory WHERE instance_id = ? AND account = ?", request.itemInstanceId,
                          call.account);
    if (!query.executeStep()) throw Refused(404, "unknown_item", "The caller holds no such item");
    const int uses = query.getColumn(0).getInt();
    // A count of zero or less is refused too, since subtracting a negative one would add uses.
    // With 3 uses, asking for 2 leaves 1, asking for 3 deletes the row, and asking for 4 is
    // refused.
    if (request.consumeCount <= 0 || request.consumeCount > uses) {
        throw Refused(400, "not_enough_uses", "The item has fewer uses than asked");
    }
    const int remaining = uses - request.consumeCount;
    if (remaining == 0) {
        Prepare("DELETE FROM inventory WHERE instance_id = ?", request.itemInstanceId).exec();
    } else {
        Prepare("UPDATE inventory SET uses = ? WHERE instance_id = ?", remaining, request.itemInstanceId).exec();
    }
    return serial::ToJson(hosted::ConsumeResult{request.itemInstanceId, remaining});
}

// Each item added is an instance of its own with a single use, even when the account already holds
// the same item id.
std::string Service::AddItem(std::int64_t account, const std::string& itemId, const std::string& itemClass) {
    const std::string instance = SecureRandom::GenerateId();
    Prepare("INSERT INTO inventory (instance_id, account, item_id, item_class, uses, added) VALUES (?, ?, ?, ?, 1, ?)",
            instance, account, itemId, itemClass, options.clock())
        .exec();
    return instance;
}

// First of the steps of an upload. This one gives the file a token, PutUpload opens an upload
// under it, MarkUploadWhole makes that upload the file's pending one, and FinalizeUpload turns
// pending into content. Ids of uploads that no file refers to any longer are collected in
// call.letGo along the way.
std::string Service::InitiateUpload(Call& call) {
    const auto request = Read<hosted::UploadRequest>(call);
    if (request.entity.id != HostedEntityId(call.account) || request.entity.type != hosted::PLAYER_ENTITY_TYPE) {
        throw Refused(403, "foreign_entity", "The entity is not the caller's");
    }
    RequireLabel(request.fileName);
    auto& files =
        Prepare("SELECT COUNT(*), SUM(name = ?) FROM files WHERE account = ?", request.fileName, call.account);
    files.executeStep();
    // The limit stops new names only: an account at its limit may still replace a file that it
    // has. With no files at all the SUM is NULL, which reads as 0.
    if (files.getColumn(1).getInt() == 0 && files.getColumn(0).getInt() >= options.settings.filesOfAnAccount) {
        throw Refused(413, "too_many_files",
                      "An account keeps " + std::to_string(options.settings.filesOfAnAccount) + " files at most");
    }
    // A new token for a file of that name forgets the bytes sent for the last one and not yet finalized.
    auto& waiting =
        Prepare("SELECT pending_upload FROM files WHERE account = ? AND name = ? AND pending_upload IS NOT NULL",
                call.account, request.fileName);
    // Noted before the statement below clears pending_upload, after which the file's row no longer
    // tells which upload it was.
    if (waiting.executeStep()) call.letGo.push_back(waiting.getColumn(0).getInt64());
    const std::string token = Secrets::NewTicket();
    // On a conflict content_upload is left alone, so the file keeps its finished bytes until a new
    // upload is finalized. The old token stops working at once.
    Prepare(
        "INSERT INTO files (account, name, token_hash) VALUES (?, ?, ?) "
        "ON CONFLICT (account, name) DO UPDATE SET token_hash = excluded.token_hash, pending_upload = NULL",
        call.account, request.fileName, Secrets::Hash(token))
        .exec();
    return serial::ToJson(hosted::UploadAddresses{{UPLOAD_PATH + token}});
}

// The bytes are checked here and written afterwards, piece by piece (see Run), then marked whole.
std::string Service::PutUpload(Call& call) {
    const auto token = call.FindField("token");
    if (!token || token->empty()) throw Refused(404, "unknown_upload", "No such upload");
    const std::string tokenHash = Secrets::Hash(*token);
    // Token and account must match together, so a token is of no use to another account.
    auto& query = Prepare("SELECT name FROM files WHERE account = ? AND token_hash = ?", call.account, tokenHash);
    if (!query.executeStep()) throw Refused(404, "unknown_upload", "No such upload");
    RequireRoomFor(call.account, tokenHash, call.body.size());  // before a byte is written
    // The file's row does not point at this upload yet. If writing the pieces breaks off, the
    // file's pending and finished bytes are still the earlier ones.
    Prepare("INSERT INTO uploads (account, size) VALUES (?, ?)", call.account,
            static_cast<std::int64_t>(call.body.size()))
        .exec();
    // Kept in the call for MarkUploadWhole, which must run on the same call and reads this id
    // without checking that it is set.
    call.upload = db.getLastInsertRowid();
    return Empty();
}

// Once its pieces are written: the upload becomes the file's bytes in waiting, if its token still is the file's.
std::string Service::MarkUploadWhole(Call& call) {
    const std::string tokenHash = Secrets::Hash(call.FindField("token").value_or(""));
    auto& query =
        Prepare("SELECT pending_upload FROM files WHERE account = ? AND token_hash = ?", call.account, tokenHash);
    // The token is looked up again because an InitiateUpload for the same name may have replaced
    // it while the pieces were being written; this upload then belongs to no file.
    if (!query.executeStep()) throw Refused(404, "unknown_upload", "No such upload");
    // The token stays valid until the file is finalized, so bytes may be sent twice under it. The
    // later upload wins and the earlier one is let go.
    if (!query.getColumn(0).isNull()) call.letGo.push_back(query.getColumn(0).getInt64());
    // The column had to be read before this, as a reset statement has no current row; the reset
    // ends the read before the same row is updated.
    query.reset();
    // Again: another upload of the account's may have been kept meanwhile.
    RequireRoomFor(call.account, tokenHash, call.body.size());
    Prepare("UPDATE files SET pending_upload = ? WHERE account = ? AND token_hash = ?", *call.upload, call.account,
            tokenHash)
        .exec();
    return Empty();
}

std::string Service::FinalizeUpload(Call& call) {
    const auto request = Read<hosted::UploadRequest>(call);
    if (request.entity.id != HostedEntityId(call.account) || request.entity.type != hosted::PLAYER_ENTITY_TYPE) {
        throw Refused(403, "foreign_entity", "The entity is not the caller's");
    }
    RequireLabel(request.fileName);
    // Only a file with pending bytes matches. Finalizing twice therefore gives 409 the second
    // time, since the first cleared them.
    auto& file =
        Prepare("SELECT content_upload FROM files WHERE account = ? AND name = ? AND pending_upload IS NOT NULL",
                call.account, request.fileName);
    if (!file.executeStep()) throw Refused(409, "nothing_uploaded", "No bytes were sent for this file");
    // NULL when the file is finalized for the first time; otherwise these are the bytes about to
    // be replaced.
    if (!file.getColumn(0).isNull()) call.letGo.push_back(file.getColumn(0).getInt64());
    file.reset();
    // SQL takes the right-hand sides from the row as it was, so content_upload gets the pending id
    // although the same statement clears it. Clearing the token means that more bytes need a new
    // InitiateUpload.
    Prepare(
        "UPDATE files SET content_upload = pending_upload, pending_upload = NULL, token_hash = NULL "
        "WHERE account = ? AND name = ?",
        call.account, request.fileName)
        .exec();
    return Empty();
}

std::string Service::ExecuteCloudFunction(Call& call) {
    Read<hosted::CloudFunctionRequest>(call);  // a malformed body is refused as such
    throw Refused(404, "unknown_function", "No cloud function of this name");
}

// The device token is checked for length and then dropped: nothing is stored, and the caller gets
// the usual empty answer.
std::string Service::RegisterForPush(Call& call) {
    const auto request = Read<hosted::PushRequest>(call);
    RequireText(request.deviceToken, MAX_VALUE, "device token");
    return Empty();
}

}  // namespace torvek::standin
