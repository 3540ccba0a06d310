// How a game gets into the teams, the standings and the schedule.
#include "engine/core/DataContainer.h"
#include "engine/core/league/GameResults.h"
#include "engine/core/util/Require.h"
#include "engine/football/match/FootballGame.h"
#include "engine/football/match/FootballGameScore.h"
#include "engine/football/roster/FootballTeamHelper.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"

namespace torvek {
namespace {

constexpr GameResults::PopularityRules POPULARITY = {.lossDivisor = 21, .minChange = 0};

// Gives a league team the players of the copy that played the game. In a simulated game the copy is the team itself,
// and its roster must not be emptied before it is read.
void Adopt(FootballTeam& team, const FootballTeam& copy) {
    if (&team == &copy) return;
    team.setListPlayers(GameResults::AdoptRoster(copy.listPlayers, team.listPlayers));
}

struct Side {
    FootballTeam& team;
    const FootballTeam& opponent;
    int scored;
    int allowed;
    const FootballPlayResults& plays;
};

void UpdateTeamFromGame(const Season& season, const Side& side, bool hasWon, bool isCoachTeam) {
    FootballTeam& team = side.team;
    team.UpdateTeamStrategy(side.plays);
    team.AddPointsScored(side.scored);
    team.AddPointsAllowed(side.allowed);
    if (isCoachTeam) {
        team.ApplyCoachingTeamBuildingBonus();
    } else {
        FootballTeamHelper::organizeTeam(team);
    }
    GameResults::UpdateTeamStatsAfterGame(season, team, side.opponent, hasWon, POPULARITY);
}

// The farm team plays only once it has been founded, with the league.
std::shared_ptr<MinorTeam> FarmTeam() {
    return DataContainer::Instance().FindMinorTeam();
}

}  // namespace

void FootballSeason::updateTeamsFromGame(const FootballGame& game, const std::string& coachTeamId,
                                         IPostmanEngine* postmanEngine, IAnalyticsSender& analyticsSender) {
    FootballTeam& home = Require(getTeamById(Require(game.homeTeam, "home team").id), "league team");
    FootballTeam& visitor = Require(getTeamById(Require(game.visitorTeam, "visiting team").id), "league team");
    Adopt(home, *game.homeTeam);
    Adopt(visitor, *game.visitorTeam);

    const std::string& winnerId = game.WinnerTeam().id;
    MarkPlayedToday(home.id);
    MarkPlayedToday(visitor.id);
    GameResults::UpdateEloFromGame(home, visitor, winnerId);
    const Side homeSide{home, visitor, game.homeTeamScore, game.visitorTeamScore, game.HomeStrategiesResults};
    const Side visitorSide{visitor, home, game.visitorTeamScore, game.homeTeamScore, game.VisitorStrategiesResults};
    UpdateTeamFromGame(*this, homeSide, home.id == winnerId, home.id == coachTeamId);
    UpdateTeamFromGame(*this, visitorSide, visitor.id == winnerId, visitor.id == coachTeamId);

    for (FootballTeam* team : {&home, &visitor}) {
        if (team->id != coachTeamId) continue;
        GameResults::PlayFarmGame(FarmTeam, *team, team->id == winnerId, postmanEngine, analyticsSender);
    }
}

void FootballSeason::generateScoreForGameScore(FootballGameScore& gameScore, IAnalyticsSender& analyticsSender) {
    const auto home = getTeamById(gameScore.homeTeamId);
    const auto visitor = getTeamById(gameScore.visitorTeamId);
    if (!home || !visitor) return;

    // The difficulty modes are the coach's, and a simulated game has no coach.
    FootballDataContainer& store = FootballDataContainer::Instance();
    FootballGame game(home, visitor);
    game.PlayToTheEnd(store.GetOnFieldPersonaEngine(), store.getGameStrategies());
    gameScore.initFromGame(&game);
    updateTeamsFromGame(game, {}, nullptr, analyticsSender);
}

bool FootballSeason::ResumeGame(FootballGame& game) {
    const auto home = game.homeTeam ? getTeamById(game.homeTeam->id) : nullptr;
    const auto visitor = game.visitorTeam ? getTeamById(game.visitorTeam->id) : nullptr;
    if (!home || !visitor) return false;

    // The process died after the result was saved, and before the game was deleted.
    if (GameResults::HasPlayedSince(*home, *game.homeTeam)) return false;

    Adopt(*home, *game.homeTeam);
    Adopt(*visitor, *game.visitorTeam);
    game.homeTeam = home;
    game.visitorTeam = visitor;
    return true;
}

}  // namespace torvek
