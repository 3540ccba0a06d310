/*
 * Bounds the texts and checks the numbers of server replies, with a Take overload for each kind.
 * Clean rewrites a text in place, while the Require helpers change nothing and throw
 * serial::FormatError at the first number out of range. Texts are rewritten before the numbers are
 * checked, so a record whose Take threw is partly changed and has to be dropped. The Points of an
 * MpApiResponse have two meanings and therefore two checks of their own, which Take does not call.
 */
#include "online/models/ServerReply.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/util/StringExtensions.h"
#include "online/models/DovrinUser.h"
#include "online/models/LiveEvent.h"
#include "online/models/MpApiResponse.h"
#include "online/models/MpTournament.h"
#include "online/wire/HostedProtocol.h"
#include "platform/serial/Serial.h"

namespace torvek::ServerReply {
namespace {

// As the lowest bound it leaves a field without a floor, for fields in which any negative number
// has a meaning.
constexpr int NOTHING_BELOW = std::numeric_limits<int>::min();

void Clean(std::string& text, int mostCodePoints) {
    text = StringExtensions::Displayable(text, mostCodePoints);
}

// An absent text stays absent, and one that is cut down to nothing stays present, so IsError
// answers the same before and after.
void Clean(std::optional<std::string>& text, int mostCodePoints) {
    if (text) Clean(*text, mostCodePoints);
}

// The message names the field and not its value, which may be anything.
template <class Number>
void Require(Number value, Number lowest, Number highest, const char* what) {
    // Both bounds are allowed values.
    if (value >= lowest && value <= highest) return;
    throw serial::FormatError(std::string("The server sent ") + what + " that cannot be");
}

// MOST_COUNT is the largest int, so in practice this refuses negative numbers only.
void RequireCount(int value, const char* what) {
    Require(value, 0, MOST_COUNT, what);
}

// LEAST_SCORE is -2,147,483,647 where int has 32 bits, so the one value refused is -2,147,483,648,
// which cannot be negated without overflow.
void RequireScore(int value, const char* what) {
    Require(value, LEAST_SCORE, MOST_COUNT, what);
}

void RequireGamePoints(int value, const char* what) {
    Require(value, -MOST_GAME_POINTS, MOST_GAME_POINTS, what);
}

}  // namespace

// All the texts come first and the checks after them. A new field needs its own line here, since
// nothing walks the record by itself.
void Take(DovrinUser& user) {
    Clean(user.Id, NAME_LENGTH);
    Clean(user.gamerTag, TAG_LENGTH);
    Clean(user.Name, NAME_LENGTH);
    Clean(user.TeamCity, NAME_LENGTH);
    Clean(user.TeamName, NAME_LENGTH);
    Clean(user.TeamColor, COLOR_LENGTH);
    Clean(user.TeamLogo, NAME_LENGTH);
    // TeamAsJson is a team, not a text to show: online/remote reads it whole or not at all.

    RequireCount(user.Energy, "an energy");
    RequireCount(user.ContestEnergy, "a contest energy");
    RequireCount(user.SagaEnergy, "a saga energy");
    RequireCount(user.Elo, "an Elo rating");
    Require(user.LeagueIndex, 0, MOST_LEAGUE, "a league");         // one that the game has no name for shows none
    Require(user.DivisionIndex, 0, DIVISION_COUNT, "a division");  // counted from 1, as players read them
    // Any franchise below 0 is none, and any world rank up to 0 is unranked; -1 is a list's entry without its place.
    Require(user.FranchiseId, NOTHING_BELOW, MOST_COUNT, "a franchise");
    // -1 passes and -2 is refused, unlike the world rank below, which has no floor.
    Require(user.Rank, -1, MOST_COUNT, "a rank");
    Require(user.WorldwideRank, NOTHING_BELOW, MOST_COUNT, "a world rank");
    RequireCount(user.PlayerLevel, "a level");  // 0 and one past the ranks show no next rank
    RequireCount(user.BattlePassXp, "a battle pass experience");
    RequireScore(user.ContestPoints, "contest points");
    RequireScore(user.Score, "a score");
    RequireCount(user.Wins, "a count of wins");
    RequireCount(user.Loses, "a count of losses");
    RequireCount(user.MpTotalGamesPlayed, "a count of games");
    RequireCount(user.ContestTitles, "a count of titles");
}

// One user with an impossible number refuses the whole list; those before it have been rewritten
// by then, those after it have not.
void Take(std::vector<DovrinUser>& users) {
    for (DovrinUser& user : users) Take(user);
}

// Points are left unchecked because their range depends on the request that was answered. With -5,
// TakeGamePoints accepts the reply as a lost game and TakeEnergyLeft refuses it.
void Take(MpApiResponse& response) {
    Clean(response.error, MESSAGE_LENGTH);
    Clean(response.errorType, NAME_LENGTH);
    Clean(response.message, MESSAGE_LENGTH);
}

void TakeEnergyLeft(const MpApiResponse& response) {
    RequireCount(response.Points, "an energy");
}

void TakeGamePoints(const MpApiResponse& response) {
    RequireGamePoints(response.Points, "a game's points");
}

void Take(MpTournament& tournament) {
    // The cast picks the overload for the base class; without it this function would call itself
    // without end.
    Take(static_cast<MpApiResponse&>(tournament));
    Clean(tournament.title, NAME_LENGTH);
    Clean(tournament.modifiers, MESSAGE_LENGTH);
    Clean(tournament.BattlePassMessage, MESSAGE_LENGTH);

    Require(tournament.week, 0, MOST_WEEK, "a tournament week");
    // The type is spelled out because the three numbers have different types, from which the
    // template could not deduce one.
    Require<std::int64_t>(tournament.endDate, 0, LAST_DATE_MILLIS, "a tournament end");
    Require(tournament.lastFranchiseWinner, NOTHING_BELOW, MOST_COUNT, "a franchise");
    for (const MpTournamentFranchiseRanking& ranking : tournament.franchisePoints) {
        Require(ranking.id, 0, MOST_COUNT, "a franchise");
        // Points may be below zero, while the id, place and wins around them may not.
        RequireScore(ranking.points, "franchise points");
        RequireCount(ranking.ranking, "a franchise's place");
        RequireCount(ranking.wins, "a franchise's wins");
    }
}

void Take(LiveEvent& event) {
    Clean(event.Id, NAME_LENGTH);
    Clean(event.Name, NAME_LENGTH);
    Clean(event.Description, MESSAGE_LENGTH);
    Clean(event.RewardLabel, NAME_LENGTH);
    Clean(event.PointsLabel, NAME_LENGTH);
    Clean(event.Color, COLOR_LENGTH);

    RequireCount(event.MaxEnergy, "an event energy");  // 0 for an event that names no maximum
    // This date is in seconds, unlike a tournament's in milliseconds, so the limit is divided to
    // 7,258,118,400, the same day.
    Require<std::int64_t>(event.endDateTs, 0, LAST_DATE_MILLIS / 1000, "an event end");
    RequireGamePoints(event.WinPointsBonus, "an event's points for a win");
    RequireGamePoints(event.LossPointsBonus, "an event's points for a loss");
}

// A refusal has texts only, so no range check applies to it.
void Take(hosted::Refusal& refusal) {
    Clean(refusal.error, NAME_LENGTH);
    Clean(refusal.message, MESSAGE_LENGTH);
}

void Take(hosted::LeaderboardResult& result) {
    for (hosted::LeaderboardEntry& entry : result.leaderboard) {
        Clean(entry.displayName, TAG_LENGTH);
        // A team as four texts with their separators.
        Clean(entry.avatarUrl, 4 * NAME_LENGTH + 9);
        RequireCount(entry.position, "a leaderboard place");
    }
}

void Take(hosted::CatalogResult& result) {
    for (hosted::CatalogItem& item : result.catalog) {
        Clean(item.itemId, NAME_LENGTH);
        Clean(item.itemClass, NAME_LENGTH);
        Clean(item.displayName, NAME_LENGTH);
    }
}

// The live-event energy is a currency of the inventory.
void Take(hosted::InventoryResult& inventory) {
    for (hosted::ItemInstance& item : inventory.inventory) {
        Clean(item.itemInstanceId, NAME_LENGTH);
        Clean(item.itemId, NAME_LENGTH);
        Clean(item.itemClass, NAME_LENGTH);
    }
    // A single negative amount refuses the whole inventory, whichever currency it belongs to.
    for (const auto& [code, amount] : inventory.virtualCurrency) RequireCount(amount, "an amount of currency");
}

}  // namespace torvek::ServerReply
