#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <pcg_random.hpp>

#include "online/models/DovrinUser.h"
#include "online/models/MpFranchises.h"
#include "online/wire/HostedProtocol.h"
#include "platform/Entropy.h"
#include "server/Checkpointer.h"
#include "server/Content.h"
#include "server/Rules.h"
#include "server/ServerSettings.h"
#include "server/ServiceLock.h"

namespace torvek {
struct MpFranchise;
}

// The inside of the stand-in server: its calls as plain functions of a request, kept apart from the HTTP layer.
namespace torvek::standin {

// Answered with a 4xx status. The message is shown to the caller and never holds a secret.
struct Refused : std::runtime_error {
    Refused(int status, std::string code, const std::string& message)
        : std::runtime_error(message), status(status), code(std::move(code)) {}

    int status;
    std::string code;
};

// A refusal that the multiplayer side answers with status 200 and `success` false: the Parts read these as results.
struct Unsuccessful : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Fields = std::multimap<std::string, std::string>;

// One request as its handler sees it.
struct Call {
    std::string body;
    Fields form;                       // of a POST, or the query of a GET
    std::vector<std::string> matches;  // the path's captured parts
    std::string ticket;                // as the caller sent it
    std::string caller;                // the address that the limits of an address count
    Rules::Millis now = 0;
    std::int64_t account = 0;  // set once the ticket is checked
    // Replies that are written after the lock is let go: a user may carry a whole team, an account's data runs to
    // megabytes once escaped, and no other caller should wait while they are written.
    std::optional<DovrinUser> user;
    std::optional<hosted::DataValues> values;
    // An upload whose bytes are written in pieces once its handler has checked it, each in a transaction of its
    // own, so that the lock is let go between them: its row of `uploads`.
    std::optional<std::int64_t> upload;
    // Uploads that the handler's changes leave to no file, whose pieces are deleted once those changes are committed.
    std::vector<std::int64_t> letGo;

    // The first value of that field. Refused when it is missing.
    const std::string& Field(const std::string& name) const;
    std::optional<std::string> FindField(const std::string& name) const;
};

// A multiplayer account, as the table keeps it. Computer-run clubs have no hosted account.
struct Player {
    std::int64_t row = 0;
    std::optional<std::int64_t> account;
    std::string publicId;
    std::string gamerTag;
    bool isComputer = false;
    std::string teamCity, teamName, teamColor, teamLogo;  // the team itself is read only when it is sent
    bool hasTeam = false;
    int elo = 0;
    Rules::Energy ranked, contest, saga;
    int contestPoints = 0;
    int livePoints = 0;
    int franchiseId = DovrinUser::NO_FRANCHISE;
    bool registered = false;
    int wins = 0, loses = 0, games = 0, contestTitles = 0, passXp = 0;
    int rankedAdDay = -1, contestAdDay = -1;
    bool isKing = false;
};

class Service {
public:
    struct Options {
        std::string databasePath;  // ":memory:" for a server that forgets
        ServerSettings settings;
        std::uint64_t seed = 0;
        std::function<Rules::Millis()> clock;
    };

    // Opens or makes the database, and the computer-run clubs when they are missing.
    explicit Service(Options options);

    using Handler = std::string (Service::*)(Call&);

    // Runs a handler under the one lock, in one transaction that is committed before the reply leaves, after the
    // week has turned if it is due. With `ticketed`, the caller's ticket must open an account. An upload's bytes are
    // then written, and what the handler let go of deleted, piece by piece, letting others take the lock between.
    std::string Run(Handler handler, Call& call, bool ticketed);

    // The bytes that one transaction writes of an upload, or deletes of one let go.
    static constexpr std::size_t UPLOAD_PIECE = 256 << 10;

    // The account that the ticket opens, refused with 401 when none: for a call whose body is read only once it
    // does.
    std::int64_t CheckTicket(const std::string& ticket);

    // The hosted side.
    std::string Login(Call& call);
    std::string GetUserData(Call& call);
    std::string UpdateUserData(Call& call);
    std::string GetReadOnlyData(Call& call);
    std::string SetDisplayName(Call& call);
    std::string SetAvatar(Call& call);
    std::string GetTitleData(Call& call);
    std::string WriteEvent(Call& call);
    std::string UpdateStatistics(Call& call);
    std::string GetLeaderboardAroundUser(Call& call);
    std::string GetCatalog(Call& call);
    std::string GetInventory(Call& call);
    std::string ConsumeItem(Call& call);
    std::string InitiateUpload(Call& call);
    std::string PutUpload(Call& call);
    std::string FinalizeUpload(Call& call);
    std::string ExecuteCloudFunction(Call& call);
    std::string RegisterForPush(Call& call);

    // The multiplayer side.
    std::string MpLogin(Call& call);
    std::string MpMe(Call& call);
    std::string MpLeaderboards(Call& call);
    std::string MpNewsletter(Call& call);
    std::string MpLineup(Call& call);
    std::string MpPlayRanked(Call& call);
    std::string MpPlayFriendly(Call& call);
    std::string MpPlayLiveEvent(Call& call);
    std::string MpRankedPlayed(Call& call);
    std::string MpContestPlayed(Call& call);
    std::string MpFriendlyPlayed(Call& call);
    std::string MpLiveEventPlayed(Call& call);
    std::string MpPlaySaga(Call& call);
    std::string MpShop(Call& call);
    std::string MpActiveTournament(Call& call);
    std::string MpJoinTournament(Call& call);
    std::string MpJoinFranchise(Call& call);
    std::string MpLeaveFranchise(Call& call);

    // What a handler's Unsuccessful becomes.
    static std::string UnsuccessfulReply(const std::string& message);
    static std::string MpRefusalReply(const Refused& refusal);
    static std::string HostedRefusalReply(const Refused& refusal);

private:
    // A statement of this text, prepared once and kept, with these values bound. The same text must not be used
    // again while its rows are still being read.
    template <class... Args>
    SQLite::Statement& Prepare(const std::string& sql, const Args&... args) {
        SQLite::Statement& statement = Prepared(sql);
        int index = 0;
        (statement.bind(++index, args), ...);
        return statement;
    }
    SQLite::Statement& Prepared(const std::string& sql);

    std::string Locked(Handler handler, Call& call, bool ticketed);
    void InTransaction(const std::function<void()>& work);  // under the lock, with nothing else of a call's

    // Uploads: a file's bytes are the pieces of its row of `uploads`, which a file names once they are all written.
    std::string MarkUploadWhole(Call& call);
    void StorePieces(const Call& call);
    void StorePiece(std::int64_t upload, int piece, const char* bytes, std::size_t size);
    void LetGo(std::vector<std::int64_t> uploads) noexcept;
    void SweepUploads();         // what a stop left half written or still to delete
    void MoveFilesIntoPieces();  // of a database made before files were kept in pieces
    // Refused with 413 unless the account may keep that many bytes more in the file whose token this is, in place of
    // what that file holds or waits for.
    void RequireRoomFor(std::int64_t account, const std::string& tokenHash, std::size_t bytes);
    std::int64_t AccountOf(const std::string& ticket);     // under the lock; Refused with 401 when none
    static int WaitForTheWriter(void* unused, int tries);  // SQLite's busy handler of the calls' connection
    void CreateTables();
    void AddComputerClubs();

    // The week, turned when due: the last week's titles and rewards paid, its counters cleared.
    int CurrentWeek(Rules::Millis now);
    void TurnWeek(int fromWeek, int toWeek);
    void PayLeaderboardRewards();
    std::string AddItem(std::int64_t account, const std::string& itemId, const std::string& itemClass);

    // Players.
    std::optional<Player> FindPlayer(const char* where, const std::string& key);
    std::optional<Player> PlayerOfAccount(std::int64_t account);
    std::optional<Player> PlayerByTag(const std::string& gamerTag);
    Player RequirePlayer(const Call& call);
    Player CreatePlayer(std::int64_t account, const std::string& gamerTag, Rules::Millis now);
    void Save(const Player& player);  // all but the team
    void SaveTeam(const Player& player, const std::string& teamJson);
    std::string TeamJson(const Player& player);
    DovrinUser ToUser(const Player& player, bool withTeam, Rules::Millis now);
    std::string UserReply(const Player& player, Rules::Millis now);
    Player DrawOpponent(const Player& player);
    void Remember(const Player& player, const std::string& kind, const std::string& opponentTag);
    std::string TakePending(const Player& player, const std::string& kind);  // the opponent's tag; Refused if none
    void CountGame(Player& player, bool isWin);
    std::string TournamentReply(Rules::Millis now);
    std::string LiveEventJson(Rules::Millis now);

    // The hosted account's live-event energy.
    Rules::Energy LiveEnergy(std::int64_t account, Rules::Millis now);
    void SaveLiveEnergy(std::int64_t account, Rules::Energy energy);

    std::string HostedEntityId(std::int64_t account);

    // Takes one unit of the caller's allowance of that kind under that rule; Refused with 429 when none is left. The
    // allowances are kept in the database, as energies are, and forgotten once they are full again.
    void SpendAllowance(const char* kind, const EnergyRule& rule, const Call& call);

    Options options;
    // Copies of the shipped data, the server's own: its threads run on through a ResetProcess of a game beside it.
    const MpFranchises franchises = MpFranchises::Read();
    const std::vector<hosted::CatalogItem> catalog = Content::ReadCatalog();
    SQLite::Database db;
    std::unique_ptr<Checkpointer> checkpointer;  // of a database in a file
    std::map<std::string, std::unique_ptr<SQLite::Statement>> statements;
    ServiceLock lock;  // of the database and of the draws
    pcg32 draws;
    Entropy::Source dice;  // what the engine draws from for the server, the teams it reads included
};

}  // namespace torvek::standin
