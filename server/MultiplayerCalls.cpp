// The multiplayer server's side of the stand-in.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Numbers.h"
#include "online/models/MpFranchises.h"
#include "online/remote/RemoteTeam.h"
#include "online/wire/MultiplayerPaths.h"
#include "platform/serial/Serial.h"
#include "server/Content.h"
#include "server/Replies.h"
#include "server/Service.h"

namespace torvek::standin {
namespace {

// Sizes are counted in bytes with both ends allowed. MpNewsletter, which doesn't hold a tag to
// letters and digits, takes up to four times MAX_TAG, so 64 bytes.
constexpr std::size_t MIN_TAG = 3;
constexpr std::size_t MAX_TAG = 16;
constexpr std::size_t MAX_EMAIL = 254;
constexpr std::size_t MAX_TEAM_TEXT = 48;
// A reply can hold one entry more than this, as a caller who stands below the top is added after
// it.
constexpr int LEADERBOARD_SIZE = 50;

// The call that starts a game files it under one of these through Remember, and the call that
// reports its result asks TakePending for the same one. The two sides of a kind must therefore
// keep using the same constant.
constexpr char KIND_RANKED[] = "ranked";
constexpr char KIND_CONTEST[] = "contest";
constexpr char KIND_FRIENDLY[] = "friendly";
constexpr char KIND_LIVE_EVENT[] = "liveEvent";

// What the number means depends on the call: the points earned for a contest or an event, the
// energy left for a saga game, and 0 where there is nothing to tell.
std::string Success(int points = 0) {
    return serial::ToJson(Answer{true, "", points});
}

bool IsPlainTag(const std::string& tag) {
    // The characters are taken as unsigned char because std::isalnum is undefined for negative
    // values, which the bytes of non-ASCII text can be where char is signed.
    return tag.size() >= MIN_TAG && tag.size() <= MAX_TAG &&
           std::ranges::all_of(tag, [](unsigned char c) { return std::isalnum(c); });
}

bool SameTag(const std::string& a, const std::string& b) {
    // Tags of different lengths are never equal, and case is ignored: "Ace7" matches "aCE7".
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

int ScoreField(const Call& call, const char* name) {
    // An empty result means that the text stands for no score, which ends the call with a 400.
    // MpFriendlyPlayed calls this for that check alone and drops the value.
    const auto score = Rules::ScoreFromReciprocal(call.Field(name));
    if (!score) throw Refused(400, "invalid_score", std::string("The field ") + name + " is no score");
    return *score;
}

int IntegerField(const Call& call, const char* name, int minimum, int maximum) {
    const std::string& text = call.Field(name);
    int value = 0;
    // from_chars skips no spaces and takes no plus sign, and it reports an empty text or a number
    // beyond int as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that doesn't fit, so "12a" gives 12 without an error;
    // only comparing the end with the end of the text refuses it. Both bounds are allowed values.
    if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum) {
        throw Refused(400, "invalid_value", std::string("The field ") + name + " is no fitting number");
    }
    return value;
}

// What another player will have to play against: a real team, that the match engine can take as it is.
std::shared_ptr<BasketballTeam> CheckedTeam(const std::string& json) {
    std::shared_ptr<BasketballTeam> team;
    try {
        team = JsonConverter::FromJson<std::shared_ptr<BasketballTeam>>(json);
    } catch (const serial::FormatError&) {
        throw Unsuccessful("The team is not the JSON of a team");
    }
    // Parsing can succeed and still give no team, so this has to come before the checks below,
    // which read through the pointer.
    if (!team) throw Unsuccessful("The team is empty");
    // The signed size keeps the comparison with the limits free of a signed and unsigned mix.
    const auto players = std::ssize(team->ListPlayers);
    if (players < BasketballTeam::STARTERS_COUNT || players > BasketballTeam::MAX_PLAYERS_COUNT) {
        throw Unsuccessful("A team has five to fifteen players");
    }
    // The null test must stay first, for the id is read through the same pointer.
    if (std::ranges::any_of(team->ListPlayers, [](const auto& player) { return !player || player->id.empty(); })) {
        throw Unsuccessful("Every player needs an id");
    }
    // The very check that the devices make before a game: a team that they would refuse is never handed out.
    try {
        RemoteTeam::RequirePlayable(*team);
    } catch (const RemoteTeam::InvalidError& error) {
        throw Unsuccessful(error.what());
    }
    // These are the four texts that MpLineup copies into the player's own fields. Each may have 48
    // bytes; 49 are refused.
    for (const std::string* text : {&team->city, &team->name, &team->color, &team->logo}) {
        if (text->size() > MAX_TEAM_TEXT) throw Unsuccessful("A name of the team is too long");
    }
    return team;
}

}  // namespace

std::string Service::MpLogin(Call& call) {
    // An account that has a player gets it back whatever tag it sends, as the field isn't read
    // then. Logging in again thus neither renames the player nor makes a second one.
    if (auto player = PlayerOfAccount(call.account)) return UserReply(*player, call.now);
    const std::string& tag = call.Field("gamerTag");
    // The form is checked before the lookup, so a malformed tag is answered 400 and only a
    // well-formed one can be answered 409.
    if (!IsPlainTag(tag)) throw Refused(400, "invalid_gamer_tag", "A gamer tag is 3 to 16 letters and digits");
    if (PlayerByTag(tag)) throw Refused(409, "gamer_tag_taken", "This gamer tag belongs to another account");
    return UserReply(CreatePlayer(call.account, tag, call.now), call.now);
}

std::string Service::MpMe(Call& call) {
    if (!PlayerOfAccount(call.account)) {
        // A lost account comes back under the name that the hosted side knows.
        auto& name = Prepare(
            "SELECT value FROM user_data WHERE account = ? AND read_only = 0 AND key = 'Gamertag' "
            "UNION ALL SELECT display_name FROM accounts WHERE id = ?",
            call.account, call.account);
        // Takes the first name that isn't empty: an empty stored tag is passed over and the next
        // row, such as the display name, is tried.
        std::string tag;
        while (tag.empty() && name.executeStep()) tag = name.getColumn(0).getString();
        // If no row gave a name, the tag is still empty and fails the length check, so that case
        // ends here too. A name that another player holds by now isn't taken over; the caller gets
        // the 404.
        if (!IsPlainTag(tag) || PlayerByTag(tag)) throw Refused(404, "no_account", "No multiplayer account");
        CreatePlayer(call.account, tag, call.now);
    }
    // Reads the player anew, so an account restored just above and one that was there all along go
    // on the same way.
    const Player player = RequirePlayer(call);
    Save(player);
    return UserReply(player, call.now);
}

std::string Service::MpLeaderboards(Call& call) {
    const std::string& board = call.Field("leaderboard");
    // A column name can't be bound as a parameter, so it goes into the SQL as text. It must stay
    // one of these literals, never the caller's own string; an unknown board gives null and is
    // refused.
    const char* column = board == multiplayer::LEADERBOARD_ELO          ? "elo"
                         : board == multiplayer::LEADERBOARD_CONTEST    ? "contest_points"
                         : board == multiplayer::LEADERBOARD_LIVE_EVENT ? "live_points"
                                                                        : nullptr;
    if (!column) throw Refused(400, "unknown_leaderboard", "No such leaderboard");
    const Player self = RequirePlayer(call);

    // The computer-run clubs stand in the rating board only: they play no contests and no events.
    const std::string filter = board == multiplayer::LEADERBOARD_ELO ? "1" : "is_computer = 0";
    // Ties go to the lower row, which gives equal scores a fixed order. The count for a caller
    // below the top relies on this very order.
    const std::string sql = std::string("SELECT row, ") + column + " FROM players WHERE " + filter + " ORDER BY " +
                            column + " DESC, row LIMIT ?";
    SQLite::Statement query(db, sql);
    query.bind(1, LEADERBOARD_SIZE);
    std::vector<std::pair<std::int64_t, int>> top;
    while (query.executeStep()) top.emplace_back(query.getColumn(0).getInt64(), query.getColumn(1).getInt());

    std::vector<DovrinUser> users;
    bool hasSelf = false;
    for (std::size_t i = 0; i < top.size(); ++i) {
        const auto player = FindPlayer("row = ?", std::to_string(top[i].first));
        DovrinUser user = ToUser(*player, false, call.now);
        // Ranks here follow the place in the list, so two players with equal scores get, say, 4
        // and 5 rather than sharing a place as franchises do in TournamentReply.
        user.Rank = static_cast<int>(i) + 1;
        user.Score = top[i].second;
        hasSelf = hasSelf || player->row == self.row;
        users.push_back(std::move(user));
    }
    // A caller outside the top is added at the end with the true rank, which is one more than the
    // number of players ahead.
    if (!hasSelf) {
        // Ahead means a higher score, or the same score and a lower row, as in the ORDER BY above.
        // With 70 players higher and 2 equal ones on lower rows, the count is 72 and the rank 73.
        // The filter must match too, or the rating board's clubs would be counted wrongly.
        const std::string rankSql = std::string("SELECT COUNT(*) FROM players WHERE ") + filter + " AND (" + column +
                                    " > ? OR (" + column + " = ? AND row < ?))";
        DovrinUser user = ToUser(self, false, call.now);
        user.Score = board == multiplayer::LEADERBOARD_ELO       ? self.elo
                     : board == multiplayer::LEADERBOARD_CONTEST ? self.contestPoints
                                                                 : self.livePoints;
        SQLite::Statement rank(db, rankSql);
        rank.bind(1, user.Score);
        rank.bind(2, user.Score);
        rank.bind(3, self.row);
        // A COUNT without grouping gives exactly one row, so there is no empty result to handle.
        rank.executeStep();
        user.Rank = rank.getColumn(0).getInt() + 1;
        users.push_back(std::move(user));
    }
    return serial::ToJson(users);
}

std::string Service::MpNewsletter(Call& call) {
    // No player is needed for this call. A missing field counts as empty, which an address may not
    // be but the two names may.
    const std::string email = call.FindField("email").value_or("");
    const std::string tag = call.FindField("gamerTag").value_or("");
    const std::string coach = call.FindField("coachName").value_or("");
    const auto at = email.find('@');
    const bool isEmail = email.size() <= MAX_EMAIL && at != std::string::npos && at > 0 &&
                         email.find('.', at) != std::string::npos &&
                         email.find_first_of(" \t\r\n") == std::string::npos;
    if (!isEmail) throw Unsuccessful("This is no e-mail address");
    if (tag.size() > MAX_TAG * 4 || coach.size() > MAX_TEAM_TEXT) throw Unsuccessful("A name is too long");
    // Comes after the checks, so a request refused for its form uses up none of the allowance.
    SpendAllowance("newsletter", options.settings.newsletterFromAnAddress, call);
    // The address is the key: signing up again replaces both names, with empty ones if they were
    // left out, instead of failing or adding a second row.
    Prepare(
        "INSERT INTO newsletter (email, gamer_tag, coach_name) VALUES (?, ?, ?) "
        "ON CONFLICT (email) DO UPDATE SET gamer_tag = excluded.gamer_tag, coach_name = excluded.coach_name",
        email, tag, coach)
        .exec();
    return Success();
}

std::string Service::MpLineup(Call& call) {
    Player player = RequirePlayer(call);
    const std::string& json = call.Field("team");
    // Throws before anything of the player is changed, so a refused team leaves the former lineup
    // in place.
    const auto team = CheckedTeam(json);
    player.teamCity = team->city;
    player.teamName = team->name;
    player.teamColor = team->color;
    player.teamLogo = team->logo;
    // The text is stored as it was sent, not written anew from the parsed team; the parsed one
    // serves the checks and the four fields above.
    SaveTeam(player, json);
    return Success();
}

std::string Service::MpPlayRanked(Call& call) {
    Player player = RequirePlayer(call);
    // Only the exact text "true" makes it a contest; a missing field or any other text means a
    // ranked game.
    const bool isContest = call.FindField("isContest").value_or("") == "true";
    const ServerSettings& rules = options.settings;
    const auto spent = isContest ? Rules::Spend(rules.contestEnergy, player.contest, call.now)
                                 : Rules::Spend(rules.rankedEnergy, player.ranked, call.now);
    // Nothing has been changed yet at this point, so a refusal costs the player nothing.
    if (!spent) throw Refused(409, multiplayer::REFUSED_NO_ENERGY, "No energy is left");
    (isContest ? player.contest : player.ranked) = *spent;
    const Player opponent = DrawOpponent(player);
    // The drawn tag is kept so that the report can be held against it: MpRankedPlayed and
    // MpContestPlayed refuse a result against anyone else.
    Remember(player, isContest ? KIND_CONTEST : KIND_RANKED, opponent.gamerTag);
    Save(player);
    // The opponent goes out through call.user, and the returned text stays empty; the other two
    // calls that start a game against an opponent do the same.
    call.user = ToUser(opponent, true, call.now);
    return {};
}

std::string Service::MpPlayFriendly(Call& call) {
    Player player = RequirePlayer(call);
    const std::string& tag = call.matches.at(0);
    // Text that can't be a tag is not looked up at all. It gets the same answer as an unknown tag
    // or a player without a team.
    const auto friendPlayer = IsPlainTag(tag) ? PlayerByTag(tag) : std::nullopt;
    if (!friendPlayer || !friendPlayer->hasTeam)
        throw Refused(404, "unknown_gamer_tag", "No team plays under this tag");
    if (friendPlayer->row == player.row)
        throw Refused(409, multiplayer::REFUSED_OWN_GAMER_TAG, "A player cannot play against himself");
    // A friendly game costs no energy, so unlike in MpPlayRanked there is no changed player to
    // save.
    Remember(player, KIND_FRIENDLY, friendPlayer->gamerTag);
    call.user = ToUser(*friendPlayer, true, call.now);
    return {};
}

std::string Service::MpPlayLiveEvent(Call& call) {
    Player player = RequirePlayer(call);
    // Event energy is kept by account rather than in the player, which is why it has its own load
    // and save and the player isn't saved here.
    const auto spent = Rules::Spend(options.settings.liveEventEnergy, LiveEnergy(call.account, call.now), call.now);
    if (!spent) throw Refused(409, multiplayer::REFUSED_NO_ENERGY, "No event energy is left");
    SaveLiveEnergy(call.account, *spent);
    const Player opponent = DrawOpponent(player);
    Remember(player, KIND_LIVE_EVENT, opponent.gamerTag);
    call.user = ToUser(opponent, true, call.now);
    return {};
}

std::string Service::MpRankedPlayed(Call& call) {
    Player player = RequirePlayer(call);
    // Both scores are read before the pending game is taken, so a malformed report leaves that
    // game open to be reported again.
    const int home = ScoreField(call, "d");
    const int visitor = ScoreField(call, "v");
    const std::string opponentTag = TakePending(player, KIND_RANKED);
    if (!SameTag(opponentTag, call.Field("opponent")))
        throw Refused(409, "wrong_opponent", "Another opponent was drawn");
    const auto opponent = PlayerByTag(opponentTag);
    // A draw counts as a loss: 80 to 80 is no win.
    const bool isWin = home > visitor;
    // If the opponent's player no longer exists, the game is rated as one against an equal. The
    // rating never falls below 0.
    const int opponentElo = opponent ? opponent->elo : player.elo;
    player.elo = std::max(0, Rules::NextElo(player.elo, opponentElo, isWin, options.settings.eloFactor));
    CountGame(player, isWin);
    Save(player);
    return Success();
}

std::string Service::MpContestPlayed(Call& call) {
    Player player = RequirePlayer(call);
    const int home = ScoreField(call, "d");
    const int visitor = ScoreField(call, "v");
    const std::string opponentTag = TakePending(player, KIND_CONTEST);
    if (!SameTag(opponentTag, call.Field("opponent")))
        throw Refused(409, "wrong_opponent", "Another opponent was drawn");
    const bool isWin = home > visitor;
    // A loss has its own setting for points. The same number goes to the player, to the franchise
    // and back in the reply.
    const int points = isWin ? options.settings.contestWinPoints : options.settings.contestLossPoints;
    player.contestPoints = AddSaturated(player.contestPoints, points);
    CountGame(player, isWin);
    // A negative id means no franchise. The week's first result makes the franchise's row and
    // later ones add to it: 30 points and 2 wins become 40 and 3 after a win worth 10.
    if (player.franchiseId >= 0) {
        Prepare(
            "INSERT INTO franchise_week (franchise, points, wins) VALUES (?, ?, ?) "
            "ON CONFLICT (franchise) DO UPDATE SET points = points + excluded.points, wins = wins + excluded.wins",
            player.franchiseId, points, isWin ? 1 : 0)
            .exec();
    }
    Save(player);
    return Success(points);
}

std::string Service::MpFriendlyPlayed(Call& call) {
    const Player player = RequirePlayer(call);
    // The scores are only checked; a friendly game changes neither rating nor points nor the count
    // of games. Taking the pending entry is its one effect.
    ScoreField(call, "d");
    ScoreField(call, "v");
    const std::string opponentTag = TakePending(player, KIND_FRIENDLY);
    if (!SameTag(opponentTag, call.Field("opponent"))) throw Refused(409, "wrong_opponent", "Another friend was drawn");
    return Success();
}

std::string Service::MpLiveEventPlayed(Call& call) {
    Player player = RequirePlayer(call);
    const int home = IntegerField(call, "homeScore", 0, Rules::MAX_SCORE);
    const int visitor = IntegerField(call, "visitorScore", 0, Rules::MAX_SCORE);
    try {
        // A refusal here is turned into an Unsuccessful with the same text. The score checks stand
        // outside the try, so a malformed number still goes out as a Refused with 400.
        TakePending(player, KIND_LIVE_EVENT);
    } catch (const Refused& refusal) {
        throw Unsuccessful(refusal.what());
    }
    const bool isWin = home > visitor;
    // The bonuses are those of the week in which the result comes in, taken from call.now.
    const LiveEvent event = Content::WeeklyLiveEvent(Rules::WeekOf(call.now), options.settings);
    const int points = isWin ? event.WinPointsBonus : event.LossPointsBonus;
    player.livePoints = AddSaturated(player.livePoints, points);
    CountGame(player, isWin);
    Save(player);
    return Success(points);
}

std::string Service::MpPlaySaga(Call& call) {
    Player player = RequirePlayer(call);
    const auto spent = Rules::Spend(options.settings.sagaEnergy, player.saga, call.now);
    if (!spent) throw Unsuccessful("No saga energy is left");
    player.saga = *spent;
    // The pass experience is given when the game starts, as no pending game is remembered and
    // nothing has to be reported afterwards.
    player.passXp = AddSaturated(player.passXp, options.settings.passXpForASagaGame);
    Save(player);
    return Success(player.saga.value);
}

std::string Service::MpShop(Call& call) {
    Player player = RequirePlayer(call);
    const std::string& product = call.Field("productId");
    const bool isContest = product == multiplayer::PRODUCT_CONTEST_AD;
    if (!isContest && product != multiplayer::PRODUCT_RANKED_AD)
        throw Refused(400, "unknown_product", "No such product");
    // A reference, so that setting it below marks the day in the player itself. Each of the two
    // products has its own day, and taking one leaves the other free.
    int& lastDay = isContest ? player.contestAdDay : player.rankedAdDay;
    const int today = Rules::DayOf(call.now);
    if (lastDay == today) throw Refused(409, "ad_used", "This reward was taken today");
    lastDay = today;
    int& energy = (isContest ? player.contest : player.ranked).value;
    energy = AddSaturated(energy, options.settings.energyForAnAd);
    Save(player);
    return Success();
}

std::string Service::TournamentReply(Rules::Millis now) {
    const int week = Rules::WeekOf(now);
    standin::Tournament reply;
    reply.title = Content::TournamentTitle(week);
    reply.week = week;
    reply.endDate = Rules::WeekEnd(week);
    reply.BattlePassMessage = Content::BattlePassMessage(week);
    auto& winner = Prepare("SELECT value FROM meta WHERE key = 'last_winner'");
    // Without a stored winner the reply keeps its default value for this field.
    if (winner.executeStep()) reply.lastFranchiseWinner = winner.getColumn(0).getInt();

    for (const MpFranchise& franchise : franchises.ListFranchises) {
        MpTournamentFranchiseRanking ranking;
        ranking.id = franchise.Id;
        auto& row = Prepare("SELECT points, wins FROM franchise_week WHERE franchise = ?", franchise.Id);
        // A franchise that has no row yet still appears in the reply, with its default points and
        // wins.
        if (row.executeStep()) {
            ranking.points = row.getColumn(0).getInt();
            ranking.wins = row.getColumn(1).getInt();
        }
        reply.franchisePoints.push_back(ranking);
    }
    // Rankings from 1, the most points first and equal points sharing a place.
    for (auto& entry : reply.franchisePoints) {
        // Points of 50, 30, 30 and 10 give places 1, 2, 2 and 4; wins don't break a tie. This
        // needs a loop of its own, since all the points must be filled in before any are compared.
        entry.ranking = 1 + static_cast<int>(std::ranges::count_if(
                                reply.franchisePoints, [&](const auto& other) { return other.points > entry.points; }));
    }
    return serial::ToJson(reply);
}

std::string Service::MpActiveTournament(Call& call) {
    // Called only to turn away those without a player; the result isn't needed.
    RequirePlayer(call);
    return TournamentReply(call.now);
}

std::string Service::MpJoinTournament(Call& call) {
    Player player = RequirePlayer(call);
    if (player.franchiseId < 0) throw Refused(409, "no_franchise", "Join a franchise first");
    // Setting it again changes nothing, so a player may join twice. MpLeaveFranchise clears it.
    player.registered = true;
    Save(player);
    return TournamentReply(call.now);
}

std::string Service::MpJoinFranchise(Call& call) {
    Player player = RequirePlayer(call);
    int id = 0;
    try {
        id = IntegerField(call, "franchiseId", 0, 1'000'000);
    } catch (const Refused& refusal) {
        // Gives a malformed id the same kind of answer as the other failures of this call.
        throw Unsuccessful(refusal.what());
    }
    if (!franchises.GetFranchiseById(id)) throw Unsuccessful("No such franchise");
    // Joining the franchise that one is already in passes and succeeds, so a repeated request does
    // no harm.
    if (player.franchiseId >= 0 && player.franchiseId != id) throw Unsuccessful("Leave your franchise first");
    player.franchiseId = id;
    Save(player);
    return Success();
}

std::string Service::MpLeaveFranchise(Call& call) {
    Player player = RequirePlayer(call);
    if (player.franchiseId < 0) throw Unsuccessful("No franchise to leave");
    player.franchiseId = DovrinUser::NO_FRANCHISE;
    // The registration goes with the franchise, because MpJoinTournament grants it only to
    // members. Points already added to the franchise's week stay there.
    player.registered = false;
    Save(player);
    return Success();
}

}  // namespace torvek::standin
