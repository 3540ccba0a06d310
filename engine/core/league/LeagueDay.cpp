/*
 * Works out two by-products of a league day: whether a defeat gives the coach a rival, and whether
 * somebody gets hurt. Nothing is remembered here between calls. DrawInjury either reports the
 * injury to the coach or hands the computer team back to its caller.
 */
#include "engine/core/league/LeagueDay.h"

#include <cstdlib>

#include "engine/core/model/GameScore.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek::LeagueDay {
namespace {

constexpr int FIRST_RIVALRY_DAY = 4;
constexpr int RIVALRY_MARGIN = 5;
constexpr int DAYS_PER_RIVALRY_POINT = 10;
constexpr int INJURY_FREE_DAYS = 8;  // at either end of the regular season

// Both ends are inclusive: in a season of 82 days, injuries can happen from day 8 to day 74.
bool CanPlayersGetInjured(const Season& season) {
    return season.AreInjuriesEnabled && !season.isOffseason && !season.isPreseason && !season.isInPlayoffs() &&
           season.currentDay >= INJURY_FREE_DAYS && season.daysInSeason() - season.currentDay >= INJURY_FREE_DAYS;
}

}  // namespace

int ShrinkingRivalryMargin(int day) {
    // Whole-number division lowers the margin in steps: 5 up to day 9, 3 on day 25, 0 from day 50
    // and below 0 from day 60.
    return RIVALRY_MARGIN - day / DAYS_PER_RIVALRY_POINT;
}

bool MakesARival(const GameScore& game, const SportsTeam& playerTeam, int day, int margin) {
    const int difference = std::abs(game.getHomeTeamScore() - game.getVisitorTeamScore());
    // The test for a difference above 0 keeps a draw from passing once the margin has shrunk to 0
    // or less.
    return playerTeam.rivalTeamId.empty() && day >= FIRST_RIVALRY_DAY && difference > 0 && difference >= margin &&
           game.getLoserTeamId() == playerTeam.id;
}

std::shared_ptr<SportsTeam> DrawInjury(const Season& season, int chance,
                                       const std::function<PlayerList(const SportsTeam&)>& candidatesOf,
                                       const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    if (!CanPlayersGetInjured(season) || RandomExtension::RollD100() >= chance) return nullptr;

    const auto team = ListExtensions::Sample(season.Teams());
    const auto player = team ? ListExtensions::Sample(candidatesOf(*team)) : nullptr;
    // There is no second draw: an empty pick or a legendary player means that nobody is hurt this
    // time.
    if (!player || player->IsLegendary()) return nullptr;

    player->GetAnInjury();
    Logger::Log(StringExtensions::format("{0} got an injury for {1} days", player->name, player->InjuryDays));
    // Null is also the answer when the coach's own player is hurt, so a caller can't read it as
    // "no injury".
    if (team->id != playerTeamId) return team;
    postmanEngine.SendInjuryReport(*team, *player);
    return nullptr;
}

}  // namespace torvek::LeagueDay
