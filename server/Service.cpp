/*
 * Runs the server's calls against one SQLite database and keeps the rules that the handlers share:
 * tickets, allowances per address, the turn of the week, and players. A request enters through
 * Run, which hands the handler to Locked; there the lock, the clock, the transaction, the week and
 * the ticket are settled in that order before the handler runs. Handlers then read a Player,
 * change that copy and write it back with Save, since nothing is stored by changing the copy
 * alone. Anything thrown before the commit undoes the whole transaction. Large replies and the
 * bytes of uploads are dealt with after the lock is let go.
 */
#include "server/Service.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include "engine/core/util/Numbers.h"
#include "online/models/MpFranchises.h"
#include "online/models/MpTournament.h"
#include "online/wire/HostedProtocol.h"
#include "platform/Log.h"
#include "platform/SecureRandom.h"
#include "platform/serial/Serial.h"
#include "platform/serial/Visitor.h"
#include "server/Content.h"
#include "server/Replies.h"
#include "server/Secrets.h"

namespace torvek::standin {
namespace {

// Named because CheckTicket finds the prepared statement again by this exact text, which is its
// key in `statements`.
constexpr char TICKET_QUERY[] = "SELECT account FROM tickets WHERE hash = ?";

// ReadPlayer takes these by position, so a column added or moved here must be added or moved there
// too. The large team_json is left out and read by TeamJson when it is wanted.
constexpr char PLAYER_COLUMNS[] =
    "row, account, public_id, gamer_tag, is_computer, team_city, team_name, team_color, team_logo, "
    "has_team, elo, energy, energy_since, contest_energy, contest_since, saga_energy, saga_since, contest_points, "
    "live_points, franchise_id, registered, wins, loses, games, contest_titles, pass_xp, ranked_ad_day, "
    "contest_ad_day, is_king";

// Expects a statement that stands on a row of PLAYER_COLUMNS. The values are copied out, so the
// Player outlives the statement's next use.
Player ReadPlayer(SQLite::Statement& row) {
    int column = 0;
    // Each use moves on by one column, so the order of the lines below is the order of the SELECT
    // list; swapping two of them swaps their values without an error.
    const auto next = [&] { return row.getColumn(column++); };
    Player player;
    player.row = next().getInt64();
    // Computer-run clubs have NULL here. Reading it as a number would give 0, which would pass for
    // an account, so the optional is left empty instead.
    const auto account = next();
    if (!account.isNull()) player.account = account.getInt64();
    player.publicId = next().getString();
    player.gamerTag = next().getString();
    player.isComputer = next().getInt() != 0;
    player.teamCity = next().getString();
    player.teamName = next().getString();
    player.teamColor = next().getString();
    player.teamLogo = next().getString();
    player.hasTeam = next().getInt() != 0;
    player.elo = next().getInt();
    // The three pairs follow one another in the SELECT list as energy, contest_energy and
    // saga_energy, each with its own since, and this list must keep that order.
    for (Rules::Energy* energy : {&player.ranked, &player.contest, &player.saga}) {
        energy->value = next().getInt();
        energy->since = next().getInt64();
    }
    player.contestPoints = next().getInt();
    player.livePoints = next().getInt();
    player.franchiseId = next().getInt();
    player.registered = next().getInt() != 0;
    player.wins = next().getInt();
    player.loses = next().getInt();
    player.games = next().getInt();
    player.contestTitles = next().getInt();
    player.passXp = next().getInt();
    player.rankedAdDay = next().getInt();
    player.contestAdDay = next().getInt();
    player.isKing = next().getInt() != 0;
    return player;
}

}  // namespace

// The reference points into `form`, so it holds as long as the call does and its form is not
// changed. A field that is present but empty is returned as it is, not refused.
const std::string& Call::Field(const std::string& name) const {
    const auto found = form.find(name);
    if (found == form.end()) throw Refused(400, "missing_field", "The field " + name + " is missing");
    return found->second;
}

std::optional<std::string> Call::FindField(const std::string& name) const {
    const auto found = form.find(name);
    if (found == form.end()) return std::nullopt;
    return found->second;
}

Service::Service(Options options)
    : options(std::move(options)),
      db(this->options.databasePath, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE),
      draws(this->options.seed),
      dice(this->options.seed) {
    // WAL keeps every committed transaction through a killed process; NORMAL skips the wait for the disk, which only
    // a lost machine would need.
    const bool isLogged = db.execAndGet("PRAGMA journal_mode=WAL").getString() == "wal";
    db.exec("PRAGMA synchronous=NORMAL");
    // SQLite leaves foreign keys unchecked unless a connection asks for them, so without this the
    // REFERENCES clauses of the tables would have no effect.
    db.exec("PRAGMA foreign_keys=ON");
    db.exec("PRAGMA temp_store=MEMORY");
    // A call that finds the writer's lock taken, by the log's copy, tries again each millisecond for 5 s: SQLite's
    // own wait sleeps ever longer, so that a call would wait up to twice as long as the copy that it waits for, and
    // every other call behind it, under the service's lock.
    sqlite3_busy_handler(db.getHandle(), &Service::WaitForTheWriter, nullptr);
    // The tables come first because the steps after this one work on them. All of these finish
    // before the constructor does, so no call can meet a half-prepared database.
    CreateTables();
    MoveFilesIntoPieces();
    SweepUploads();
    AddComputerClubs();
    // The log is copied back into the database off the calls' lock: each copy waits for the disk.
    if (isLogged) checkpointer = std::make_unique<Checkpointer>(db, this->options.databasePath);
}

// SQLite calls this with the number of times it has already been called for the same wait, from 0.
// Returning 1 makes it try the lock again; returning 0 gives up, and the statement fails as busy.
// Tries 0 to 4999 sleep a millisecond each, which makes the 5 s, or somewhat more where the
// system's sleeps run long.
int Service::WaitForTheWriter(void*, int tries) {
    constexpr int MOST_TRIES = 5000;
    if (tries >= MOST_TRIES) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

// Safe to repeat at each start, as what exists is left alone. For the same reason a column added
// to this text reaches new databases only: a table that already exists keeps its old shape and
// needs an ALTER TABLE of its own.
void Service::CreateTables() {
    // Two constraints on players carry rules of their own. `account` is UNIQUE but may be NULL,
    // and SQLite counts NULLs as distinct, so any number of computer-run clubs fit. `gamer_tag` is
    // UNIQUE under NOCASE, so two tags that differ only in the case of ASCII letters cannot both
    // exist.
    db.exec(R"(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    custom_id_hash TEXT NOT NULL UNIQUE,
    entity_id TEXT NOT NULL,
    display_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    le_energy INTEGER NOT NULL,
    le_since INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tickets (
    hash TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id));
CREATE INDEX IF NOT EXISTS tickets_by_account ON tickets (account);
CREATE TABLE IF NOT EXISTS user_data (
    account INTEGER NOT NULL REFERENCES accounts(id),
    read_only INTEGER NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (account, read_only, key));
CREATE TABLE IF NOT EXISTS statistics (
    account INTEGER NOT NULL REFERENCES accounts(id),
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (account, name));
CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id),
    name TEXT NOT NULL,
    body TEXT NOT NULL,
    at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS inventory (
    instance_id TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id),
    item_id TEXT NOT NULL,
    item_class TEXT NOT NULL,
    uses INTEGER NOT NULL,
    added INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS uploads (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id),
    size INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS upload_pieces (
    upload INTEGER NOT NULL REFERENCES uploads(id),
    piece INTEGER NOT NULL,
    bytes BLOB NOT NULL,
    PRIMARY KEY (upload, piece));
CREATE TABLE IF NOT EXISTS files (
    account INTEGER NOT NULL REFERENCES accounts(id),
    name TEXT NOT NULL,
    token_hash TEXT,
    pending_upload INTEGER,
    content_upload INTEGER,
    PRIMARY KEY (account, name));
CREATE TABLE IF NOT EXISTS players (
    row INTEGER PRIMARY KEY,
    account INTEGER UNIQUE REFERENCES accounts(id),
    public_id TEXT NOT NULL,
    gamer_tag TEXT NOT NULL UNIQUE COLLATE NOCASE,
    is_computer INTEGER NOT NULL,
    team_city TEXT NOT NULL DEFAULT '', team_name TEXT NOT NULL DEFAULT '', team_color TEXT NOT NULL DEFAULT '',
    team_logo TEXT NOT NULL DEFAULT '', team_json TEXT NOT NULL DEFAULT '', has_team INTEGER NOT NULL DEFAULT 0,
    elo INTEGER NOT NULL,
    energy INTEGER NOT NULL, energy_since INTEGER NOT NULL,
    contest_energy INTEGER NOT NULL, contest_since INTEGER NOT NULL,
    saga_energy INTEGER NOT NULL, saga_since INTEGER NOT NULL,
    contest_points INTEGER NOT NULL DEFAULT 0, live_points INTEGER NOT NULL DEFAULT 0,
    franchise_id INTEGER NOT NULL DEFAULT -1, registered INTEGER NOT NULL DEFAULT 0,
    wins INTEGER NOT NULL DEFAULT 0, loses INTEGER NOT NULL DEFAULT 0, games INTEGER NOT NULL DEFAULT 0,
    contest_titles INTEGER NOT NULL DEFAULT 0, pass_xp INTEGER NOT NULL DEFAULT 0,
    ranked_ad_day INTEGER NOT NULL DEFAULT -1, contest_ad_day INTEGER NOT NULL DEFAULT -1,
    is_king INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS players_by_elo ON players (elo);
CREATE TABLE IF NOT EXISTS pending (
    player INTEGER NOT NULL REFERENCES players(row),
    kind TEXT NOT NULL,
    opponent TEXT NOT NULL,
    PRIMARY KEY (player, kind));
CREATE TABLE IF NOT EXISTS franchise_week (
    franchise INTEGER PRIMARY KEY,
    points INTEGER NOT NULL,
    wins INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS allowances (
    kind TEXT NOT NULL,
    address TEXT NOT NULL,
    value INTEGER NOT NULL,
    since INTEGER NOT NULL,
    full_at INTEGER NOT NULL,
    PRIMARY KEY (kind, address));
CREATE INDEX IF NOT EXISTS allowances_by_full_at ON allowances (full_at);
CREATE TABLE IF NOT EXISTS newsletter (
    email TEXT PRIMARY KEY COLLATE NOCASE,
    gamer_tag TEXT NOT NULL,
    coach_name TEXT NOT NULL);
)");
}

// The text itself is the key, and a statement is kept as long as the service, so values belong in
// placeholders: spliced into the text, each new value would add another statement to the map. The
// reset must come before new values are bound, as SQLite refuses to bind to a statement in
// mid-run, and clearing turns a forgotten value into NULL rather than the last caller's.
SQLite::Statement& Service::Prepared(const std::string& sql) {
    auto& statement = statements[sql];
    if (!statement) statement = std::make_unique<SQLite::Statement>(db, sql);
    statement->reset();
    statement->clearBindings();
    return *statement;
}

// The handler's changes are committed before any pieces are deleted or written. A throw from the
// handler therefore skips the rest, and the uploads it had listed in letGo keep their pieces, just
// as the database keeps its old rows.
std::string Service::Run(Handler handler, Call& call, bool ticketed) {
    std::string reply = Locked(handler, call, ticketed);
    // The exchange empties the list, so the second LetGo below sees what was added since and does
    // not delete the same uploads twice.
    LetGo(std::exchange(call.letGo, {}));
    if (call.upload) {
        // Until it is marked whole, no file names the upload: a stop meanwhile leaves pieces that the next start
        // deletes, and a refusal deletes them now.
        try {
            // Outside Locked on purpose: the pieces take the lock one at a time, and other calls
            // run between them. The next step locks anew, so it checks the ticket again and reads
            // the clock again.
            StorePieces(call);
            Locked(&Service::MarkUploadWhole, call, ticketed);
        } catch (...) {
            // Deletes the pieces written so far, then passes the error on. LetGo is noexcept, so
            // it cannot replace that error with one of its own.
            LetGo({*call.upload});
            throw;
        }
        // For uploads that marking this one whole left to no file. They go last, once the change
        // that released them is committed.
        LetGo(std::exchange(call.letGo, {}));
    }
    // A user set by the handler is sent in place of the handler's own string, and before any
    // values; the string is the reply when neither is set.
    if (call.user) return serial::ToJson(*call.user);
    if (call.values) return serial::ToJson(*call.values);
    return reply;
}

// If anything throws before the commit, the transaction's destructor rolls everything back, a week
// turned by this call included; the stored week is then still the old one, and the next call turns
// it again.
std::string Service::Locked(Handler handler, Call& call, bool ticketed) {
    const std::lock_guard guard(lock);
    const Entropy::Use serversDice(dice);
    call.now = options.clock();
    SQLite::Transaction transaction(db, Checkpointer::CALLS_BEGIN);
    // Before the ticket and the handler, so that the first call of a new week already works on
    // cleared counters and its points count for the new week.
    CurrentWeek(call.now);
    if (ticketed) call.account = AccountOf(call.ticket);
    std::string reply = (this->*handler)(call);
    // A SELECT left standing on a row keeps its read open past the commit, and an open read holds
    // SQLite to an old view of the log, which then cannot be copied back in full. Handlers may
    // thus stop reading early without tidying up.
    for (auto& [sql, statement] : statements) statement->reset();
    transaction.commit();
    return reply;
}

// Shares the lock, the resets and the commit with Locked, but sets no time, turns no week and
// checks no ticket. If the work throws, its changes are rolled back.
void Service::InTransaction(const std::function<void()>& work) {
    const std::lock_guard guard(lock);
    SQLite::Transaction transaction(db, Checkpointer::CALLS_BEGIN);
    work();
    for (auto& [sql, statement] : statements) statement->reset();
    transaction.commit();
}

// Reads without a transaction and leaves the week alone. Run checks the ticket once more under its
// own lock, so this answer only decides whether the body is worth reading.
std::int64_t Service::CheckTicket(const std::string& ticket) {
    const std::lock_guard guard(lock);
    const std::int64_t account = AccountOf(ticket);
    // No loop over the statements follows here as in Locked, so the query that stands on its row
    // is reset by hand. The entry must exist, because AccountOf has just prepared it or has
    // thrown.
    statements.at(TICKET_QUERY)->reset();
    return account;
}

// Tickets are stored as hashes, so the caller's ticket is hashed the same way and looked up by the
// primary key. The query is left on its row for the caller to reset.
std::int64_t Service::AccountOf(const std::string& ticket) {
    if (ticket.empty()) throw Refused(401, "not_logged_in", "No session ticket");
    auto& query = Prepare(TICKET_QUERY, Secrets::Hash(ticket));
    if (!query.executeStep()) throw Refused(401, "not_logged_in", "Unknown session ticket");
    return query.getColumn(0).getInt64();
}

std::string Service::UnsuccessfulReply(const std::string& message) {
    return serial::ToJson(Answer{false, message, 0});
}

// The code fills both `error` and `errorType`. The HTTP status is not part of this body and has to
// be sent from the refusal itself.
std::string Service::MpRefusalReply(const Refused& refusal) {
    MpRefusal reply;
    reply.error = refusal.code;
    reply.errorType = refusal.code;
    reply.message = refusal.what();
    return serial::ToJson(reply);
}

std::string Service::HostedRefusalReply(const Refused& refusal) {
    return serial::ToJson(hosted::Refusal{refusal.code, refusal.what()});
}

// The allowance refills by the clock, with no timer: each use works out what has come back since
// the stored moment. A row that has filled up again says the same as no row, so such rows are
// deleted here for all addresses and kinds, which keeps the table to the recent callers.
void Service::SpendAllowance(const char* kind, const EnergyRule& rule, const Call& call) {
    // An address without a row has its whole allowance.
    Prepare("DELETE FROM allowances WHERE full_at <= ?", call.now).exec();
    // Starts as a full allowance, which stands when the query finds no row.
    Rules::Energy held{rule.maximum, call.now};
    auto& query = Prepare("SELECT value, since FROM allowances WHERE kind = ? AND address = ?", kind, call.caller);
    if (query.executeStep()) {
        // A maximum lowered since then holds at once.
        held = {std::min(rule.maximum, query.getColumn(0).getInt()), query.getColumn(1).getInt64()};
    }
    const auto left = Rules::Spend(rule, held, call.now);
    if (!left) throw Refused(429, "too_many_requests", "Too many of these calls from this address; try again later");
    // The moment when the last missing unit is back. With a maximum of 10, 7 left and a refill of
    // 2 minutes, 3 units are missing, so the row can go 6 minutes after `since`.
    const Rules::Millis fullAt = left->since + (rule.maximum - left->value) * (rule.refillMinutes * Rules::MINUTE);
    Prepare(
        "INSERT INTO allowances (kind, address, value, since, full_at) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (kind, address) DO UPDATE SET value = excluded.value, since = excluded.since, "
        "full_at = excluded.full_at",
        kind, call.caller, left->value, left->since, fullAt)
        .exec();
}

// The week.

int Service::CurrentWeek(Rules::Millis now) {
    // Compares the clock's week with the stored one. After a stop of several weeks there is a
    // single turn: stored 10 and now 13 gives TurnWeek(10, 13). A clock set back turns nothing,
    // and the stored week stays ahead until the clock catches up.
    const int week = Rules::WeekOf(now);
    auto& query = Prepare("SELECT value FROM meta WHERE key = 'week'");
    if (!query.executeStep()) {
        // A new database has no week behind it to pay for, so it just takes the present one.
        Prepare("INSERT INTO meta (key, value) VALUES ('week', ?)", week).exec();
        return week;
    }
    const int stored = query.getColumn(0).getInt();
    if (stored < week) TurnWeek(stored, week);
    return week;
}

// The order matters: the winner, the titles and the king come from the counters that the later
// statements set to zero. It all runs inside the calling transaction, so a turn is either complete
// or has not happened.
void Service::TurnWeek(int fromWeek, int toWeek) {
    // The franchise with the most points wins the week; its registered members get a title each.
    int winner = DovrinUser::NO_FRANCHISE;
    // On equal points the lower franchise number wins, so the result does not depend on the order
    // of the rows. A week in which no franchise scored has no winner.
    auto& best =
        Prepare("SELECT franchise FROM franchise_week WHERE points > 0 ORDER BY points DESC, franchise LIMIT 1");
    if (best.executeStep()) winner = best.getColumn(0).getInt();
    if (winner >= 0) {
        Prepare("UPDATE players SET contest_titles = contest_titles + 1 WHERE franchise_id = ? AND registered = 1",
                winner)
            .exec();
    }
    // Written even without a winner, so that the winner of an earlier week is not shown as the
    // last one. The value is bound twice, for the insert and for the update.
    Prepare("INSERT INTO meta (key, value) VALUES ('last_winner', ?) ON CONFLICT (key) DO UPDATE SET value = ?", winner,
            winner)
        .exec();

    // The best contest player of the week holds the king's title until the next turn.
    db.exec("UPDATE players SET is_king = 0");
    // Level players are parted by the lower row, the one that was there first. When nobody has
    // points the inner SELECT gives NULL, which equals no row, and the week has no king.
    db.exec(
        "UPDATE players SET is_king = 1 WHERE row = (SELECT row FROM players WHERE contest_points > 0 "
        "ORDER BY contest_points DESC, row LIMIT 1)");

    // Must stay above the clearing below, so that it still finds the points of the week that
    // ended.
    PayLeaderboardRewards();

    db.exec("UPDATE players SET contest_points = 0, live_points = 0, pass_xp = 0, registered = 0");
    db.exec("UPDATE franchise_week SET points = 0, wins = 0");
    // A live-event game drawn before the turn can no longer bring points into the new week: its
    // result finds nothing pending and is refused with 409. Pending games of other kinds carry
    // over.
    db.exec("DELETE FROM pending WHERE kind = 'liveEvent'");
    // Committed together with the titles and rewards, which is what keeps a week from being paid
    // twice.
    Prepare("UPDATE meta SET value = ? WHERE key = 'week'", toWeek).exec();
    Logger::Log("The week turned from " + std::to_string(fromWeek) + " to " + std::to_string(toWeek));
}

// Players.

std::optional<Player> Service::FindPlayer(const char* where, const std::string& key) {
    // `where` becomes part of the SQL, so it must be a fixed condition with one placeholder and
    // never hold a caller's text, which belongs in `key`. The key is bound as text even for number
    // columns; SQLite turns "42" into 42 when it compares it with an INTEGER column.
    auto& query = Prepare(std::string("SELECT ") + PLAYER_COLUMNS + " FROM players WHERE " + where, key);
    if (!query.executeStep()) return std::nullopt;
    return ReadPlayer(query);
}

std::optional<Player> Service::PlayerOfAccount(std::int64_t account) {
    return FindPlayer("account = ?", std::to_string(account));
}

// The column's NOCASE applies to the comparison too, so "Ann" finds a player called "ANN".
std::optional<Player> Service::PlayerByTag(const std::string& gamerTag) {
    return FindPlayer("gamer_tag = ?", gamerTag);
}

// The energies are brought up to `call.now` in the returned copy only, and reach the table when
// the handler calls Save. A Player from the other finders holds them as last stored.
Player Service::RequirePlayer(const Call& call) {
    auto player = PlayerOfAccount(call.account);
    if (!player) throw Refused(404, "no_account", "No multiplayer account");
    const ServerSettings& rules = options.settings;
    player->ranked = Rules::Regain(rules.rankedEnergy, player->ranked, call.now);
    player->contest = Rules::Regain(rules.contestEnergy, player->contest, call.now);
    player->saga = Rules::Regain(rules.sagaEnergy, player->saga, call.now);
    return *player;
}

// The columns not named here take the table's defaults, such as -1 for no franchise and for no ad
// watched. A tag already taken, or a second player for the account, breaks a UNIQUE rule and
// throws SQLite's own exception, not a Refused.
Player Service::CreatePlayer(std::int64_t account, const std::string& gamerTag, Rules::Millis now) {
    const ServerSettings& rules = options.settings;
    Prepare(
        "INSERT INTO players (account, public_id, gamer_tag, is_computer, elo, energy, energy_since, "
        "contest_energy, contest_since, saga_energy, saga_since) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)",
        account, SecureRandom::GenerateId(), gamerTag, rules.startingElo, rules.rankedEnergy.maximum, now,
        rules.contestEnergy.maximum, now, rules.sagaEnergy.maximum, now)
        .exec();
    // Read back to pick up the row number and the defaults; the row was inserted just above, so it
    // is there to be found.
    return *PlayerOfAccount(account);
}

// Sets has_team in the row but not in the Player passed in. From then on DrawOpponent can draw
// this club.
void Service::SaveTeam(const Player& player, const std::string& teamJson) {
    Prepare(
        "UPDATE players SET team_city = ?, team_name = ?, team_color = ?, team_logo = ?, team_json = ?, has_team = 1 "
        "WHERE row = ?",
        player.teamCity, player.teamName, player.teamColor, player.teamLogo, teamJson, player.row)
        .exec();
}

// Empty both for a player without a saved team and for a row that does not exist.
std::string Service::TeamJson(const Player& player) {
    auto& query = Prepare("SELECT team_json FROM players WHERE row = ?", player.row);
    return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

// Writes all these columns whether they changed or not, so of two copies of one row the one saved
// last wins, and an older copy would undo what was saved in between. The values must stand in the
// order of the placeholders.
void Service::Save(const Player& player) {
    Prepare(
        "UPDATE players SET elo = ?, energy = ?, energy_since = ?, contest_energy = ?, contest_since = ?, saga_energy "
        "= ?, "
        "saga_since = ?, contest_points = ?, live_points = ?, franchise_id = ?, registered = ?, wins = ?, loses = ?, "
        "games = ?, contest_titles = ?, pass_xp = ?, ranked_ad_day = ?, contest_ad_day = ?, is_king = ? "
        "WHERE row = ?",
        player.elo, player.ranked.value, player.ranked.since, player.contest.value, player.contest.since,
        player.saga.value, player.saga.since, player.contestPoints, player.livePoints, player.franchiseId,
        static_cast<int>(player.registered), player.wins, player.loses, player.games, player.contestTitles,
        player.passXp, player.rankedAdDay, player.contestAdDay, static_cast<int>(player.isKing), player.row)
        .exec();
}

// Shows the energies as they stand in `player`, without regaining them first. The team's JSON
// costs a further query and is large, so it is added on request.
DovrinUser Service::ToUser(const Player& player, bool withTeam, Rules::Millis now) {
    const ServerSettings& rules = options.settings;
    DovrinUser user;
    user.Id = player.publicId;
    user.gamerTag = player.gamerTag;
    user.Name = player.isComputer ? "Computer club" : player.gamerTag;
    user.HasTeam = player.hasTeam;
    user.TeamCity = player.teamCity;
    user.TeamName = player.teamName;
    user.TeamColor = player.teamColor;
    user.TeamLogo = player.teamLogo;
    if (withTeam) user.TeamAsJson = TeamJson(player);
    user.Energy = player.ranked.value;
    user.Elo = player.elo;
    const Rules::Standing standing = Rules::StandingOf(player.elo, rules);
    user.LeagueIndex = standing.league;
    user.DivisionIndex = standing.division + 1;  // players read divisions from 1
    user.ContestEnergy = player.contest.value;
    user.ContestPoints = player.contestPoints;
    user.FranchiseId = player.franchiseId;
    user.Wins = player.wins;
    user.Loses = player.loses;
    user.MpTotalGamesPlayed = player.games;
    user.ContestTitles = player.contestTitles;
    if (player.games > 0) {
        // The place that the rating board gives the club: every club above it, the computer-run and the unplayed among
        // them, and those level with it that were there first.
        auto& above = Prepare("SELECT COUNT(*) FROM players WHERE elo > ? OR (elo = ? AND row < ?)", player.elo,
                              player.elo, player.row);
        above.executeStep();
        // The rank is one more than the clubs ahead: with 4 of them it is 5, and with none it is
        // 1. Rows are unique, so two clubs of equal rating still get different ranks.
        user.WorldwideRank = above.getColumn(0).getInt() + 1;
    }
    user.PlayerLevel = Rules::LevelOf(player.games, rules.gamesForRanks);
    user.IsKing = player.isKing;
    const int today = Rules::DayOf(now);
    // The stored day is that of the last ad watched, so the ad is open again as soon as the day
    // changes; -1 matches no day and means none watched yet.
    user.CanWatchRankedAd = !player.isComputer && player.rankedAdDay != today;
    user.CanWatchTournamentAd = !player.isComputer && player.contestAdDay != today;
    user.isRegisteredForTournament = player.registered;
    user.BattlePassXp = player.passXp;
    user.SagaEnergy = player.saga.value;
    return user;
}

std::string Service::UserReply(const Player& player, Rules::Millis now) {
    return serial::ToJson(ToUser(player, false, now));
}

// For a rating of 1000 and a count of 3, with 1000, 1040 and 1100 found at or above and 990, 950
// and 900 below, the closest three are 1000, 990 and 1040, and each is equally likely to be drawn.
Player Service::DrawOpponent(const Player& player) {
    // The nearest ratings above and below, then the closest of them; the draw is among those. Only the one drawn
    // is read whole: a team is large.
    const int count = options.settings.nearestOpponents;
    struct Candidate {
        std::int64_t row;
        int elo;
    };
    std::vector<Candidate> near;
    for (const char* sql :
         {"SELECT row, elo FROM players WHERE has_team = 1 AND row != ? AND elo >= ? ORDER BY elo LIMIT ?",
          "SELECT row, elo FROM players WHERE has_team = 1 AND row != ? AND elo < ? ORDER BY elo DESC LIMIT ?"}) {
        // Taking `count` from each side is enough, since the closest `count` of all cannot hold
        // more than that from one side. Equal ratings belong to the first query alone, so no club
        // is listed twice.
        auto& query = Prepare(sql, player.row, player.elo, count);
        while (query.executeStep()) near.push_back({query.getColumn(0).getInt64(), query.getColumn(1).getInt()});
    }
    // Must come before the draw, where a size of 0 less 1 would wrap to a huge upper bound.
    if (near.empty()) throw Refused(404, "no_opponent", "No opponent can be found");
    // Stable, so at equal distance a club from the first query stays ahead: for 1000, a club at
    // 1010 comes before one at 990.
    std::ranges::stable_sort(near, {}, [&](const Candidate& other) { return std::abs(other.elo - player.elo); });
    // The smaller of the two, because resize would otherwise pad a short list with candidates that
    // are no club.
    near.resize(std::min<std::size_t>(near.size(), count));
    // Both bounds of the distribution are included, hence the size less one.
    const Candidate& drawn = near[std::uniform_int_distribution<std::size_t>(0, near.size() - 1)(draws)];
    return *FindPlayer("row = ?", std::to_string(drawn.row));
}

// A player has at most one pending game of a kind. Drawing again replaces the opponent, and the
// earlier game can no longer be reported.
void Service::Remember(const Player& player, const std::string& kind, const std::string& opponentTag) {
    Prepare(
        "INSERT INTO pending (player, kind, opponent) VALUES (?, ?, ?) "
        "ON CONFLICT (player, kind) DO UPDATE SET opponent = excluded.opponent",
        player.row, kind, opponentTag)
        .exec();
}

// Taking the game also deletes it, so a result counts once and a repeated report is refused. If
// the handler refuses later on, the rollback brings the pending game back.
std::string Service::TakePending(const Player& player, const std::string& kind) {
    auto& query = Prepare("SELECT opponent FROM pending WHERE player = ? AND kind = ?", player.row, kind);
    if (!query.executeStep()) throw Refused(409, "no_pending_game", "No game was drawn, or its result is in");
    // Copied out before the delete, as the column's value belongs to the statement's current row.
    std::string opponent = query.getColumn(0).getString();
    Prepare("DELETE FROM pending WHERE player = ? AND kind = ?", player.row, kind).exec();
    return opponent;
}

// Changes only the Player in memory, so the caller has to Save it. A lost game counts as well and
// earns its own pass points.
void Service::CountGame(Player& player, bool isWin) {
    // Counts and points stop at the largest whole number rather than wrap: the game reads them up to it.
    player.games = AddSaturated(player.games, 1);
    // A reference, so that the next line raises the player's own count and not a copy.
    int& tally = isWin ? player.wins : player.loses;
    tally = AddSaturated(tally, 1);
    player.passXp =
        AddSaturated(player.passXp, isWin ? options.settings.passXpForAWin : options.settings.passXpForALoss);
}

}  // namespace torvek::standin
