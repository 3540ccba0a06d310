// How a game gets into the teams, the standings and the schedule.
#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/match/BaseballGameScore.h"
#include "engine/baseball/roster/BaseballMinorTeam.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/GameResults.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

constexpr GameResults::PopularityRules POPULARITY = {.lossDivisor = 22, .minChange = 0};
constexpr int FULL_REST = 100;
constexpr int FINALE_GAMES_BEFORE_PLAYOFF_ORDER = 4;

// Gives a league team what a game can change in the copy that played it.
void Adopt(BaseballTeam& team, const BaseballTeam& copy) {
    // A game played directly on the league's teams has nothing to hand over. The check keeps a
    // roster from being rebuilt out of itself.
    if (&team == &copy) return;
    team.UpdatePlayers(GameResults::AdoptRoster(copy.listBatters, team.listBatters),
                       GameResults::AdoptRoster(copy.listPitchers, team.listPitchers));
}

// True when the team is in the finale and its playoff wins and losses add up to exactly 4, so 2-2
// and 3-1 count alike and a fifth game ends it. A team without a record gets false.
bool NeedsPlayoffOrder(const Season& season, const BaseballTeam& team) {
    const auto stats = season.getTeamStatsById(team.id);
    return stats && ListExtensions::Contains(season.listPlayoffsFinaleTeamIds, team.id) &&
           stats->playoffsWins + stats->playoffsLoses == FINALE_GAMES_BEFORE_PLAYOFF_ORDER;
}

void ManageComputerTeam(const Season& season, BaseballTeam& team, bool hasWon) {
    team.rotatePitchersLineup(NeedsPlayoffOrder(season, team));
    team.rotateBattersLineup();
    team.updateStealsStrategy();
    team.teamStrategyLearner.onGameEnd(hasWon);
}

// Batters and the steals strategy are left alone here, unlike for a computer team. Spring training
// games only rotate the pitchers: they bring no team building bonus and do not count in the
// rivalry.
void ManageCoachTeam(const Season& season, BaseballTeam& team, const BaseballTeam& opponent, bool hasWon) {
    team.rotateBullpen();
    team.rotateStarters();
    if (season.isPreseason) return;
    team.applyCoachingTeamBuildingBonus();
    // Called after each regular game; the first argument tells whether the opponent was the rival.
    team.hasPlayedAgainstRival(opponent.id == team.rivalTeamId, hasWon);
}

void updateTeamFromGame(const Season& season, BaseballTeam& team, const BaseballTeam& opponent, bool hasWon,
                        const std::string& coachTeamId) {
    if (team.id == coachTeamId) {
        ManageCoachTeam(season, team, opponent, hasWon);
    } else {
        ManageComputerTeam(season, team, hasWon);
    }
    if (season.currentDay == GameConsts::ALL_STAR_DAY) BaseballSeason::relaxCompleteTeam(team);
    // The record is updated last, so the playoff order above is chosen from the standings as they
    // were before this game.
    GameResults::UpdateTeamStatsAfterGame(season, team, opponent, hasWon, POPULARITY);
}

// Handed to PlayFarmGame as a function, so the affiliate is not looked up for games that never get
// that far.
std::shared_ptr<MinorTeam> Affiliate() {
    return DataContainer::Instance().getMinorTeam<BaseballMinorTeam>();
}

}  // namespace

void BaseballSeason::updateTeamsFromGame(const BaseballGame& game, const std::string& coachTeamId,
                                         IPostmanEngine* postmanEngine, IAnalyticsSender& analyticsSender) {
    // The game may hold copies of the teams, so the league's own are found by id and all results
    // go to them.
    BaseballTeam& home = Require(getTeamById(Require(game.HomeTeam, "home team").id), "league team");
    BaseballTeam& visitor = Require(getTeamById(Require(game.VisitorTeam, "visiting team").id), "league team");
    // Both rosters are taken over before anything else, so that the rotations below work on the
    // players as the game left them.
    Adopt(home, *game.HomeTeam);
    Adopt(visitor, *game.VisitorTeam);

    const std::string& winnerId = game.WinnerTeam().id;
    MarkPlayedToday(home.id);
    MarkPlayedToday(visitor.id);
    // Done once for the pair; inside updateTeamFromGame, which runs for each side, the game would
    // be rated twice.
    GameResults::UpdateEloFromGame(home, visitor, winnerId);
    updateTeamFromGame(*this, home, visitor, home.id == winnerId, coachTeamId);
    updateTeamFromGame(*this, visitor, home, visitor.id == winnerId, coachTeamId);

    // The farm game accompanies only a regular game of the coach's team. The postman is used
    // nowhere else in this method, which is why a caller without a coach may pass null.
    if (isPreseason || (home.id != coachTeamId && visitor.id != coachTeamId)) return;
    BaseballTeam& coachTeam = home.id == coachTeamId ? home : visitor;
    GameResults::PlayFarmGame(Affiliate, coachTeam, coachTeamId == winnerId, postmanEngine, analyticsSender);
}

void BaseballSeason::updateGameScoreForTeamAndDay(const BaseballGameScore& gameScore) {
    // A score with no matching entry in the schedule is ignored.
    if (const auto scheduled = getGameScoreForTeamAndDay(gameScore)) scheduled->copy(gameScore);
}

void BaseballSeason::generateScoreForGameScore(BaseballGameScore& gameScore, IPersonaEngine& personaEngine,
                                               IAnalyticsSender& analyticsSender) {
    const auto home = getTeamById(gameScore.homeTeamId);
    const auto visitor = getTeamById(gameScore.visitorTeamId);
    if (!home || !visitor) ThrowMissing("league team");

    // The game gets the league's own teams and not copies, so the later Adopt calls have nothing
    // to do.
    BaseballGame game(home, visitor);
    game.shouldBalancePitching = shouldBalancePitching;
    game.PlayToEnd(&gameScore, &personaEngine);
    // The score is read from the finished game, so this must follow PlayToEnd.
    gameScore.initFromGame(&game);
    // Names no coach, so both sides are managed as computer teams.
    updateTeamsFromGame(game, {}, nullptr, analyticsSender);
}

void BaseballSeason::relaxTeam(std::string_view teamId) {
    if (const auto team = getTeamById(teamId)) team->ApplyEnergyBonus(GameConsts::ENERGY_REST_BONUS);
}

void BaseballSeason::relaxCompleteTeam(BaseballTeam& team) {
    team.ApplyEnergyBonus(FULL_REST);
}

bool BaseballSeason::ResumeGame(BaseballGame& game) {
    const auto home = game.HomeTeam ? getTeamById(game.HomeTeam->id) : nullptr;
    const auto visitor = game.VisitorTeam ? getTeamById(game.VisitorTeam->id) : nullptr;
    // Every reason to refuse is checked before the first change, so false leaves both the league
    // and the game as they were.
    if (!home || !visitor || GameResults::HasPlayedSince(*home, *game.HomeTeam)) return false;

    Adopt(*home, *game.HomeTeam);
    Adopt(*visitor, *game.VisitorTeam);
    // From here on the game plays with the league's teams themselves, and their rosters need no
    // handing over at its end.
    game.RebindTeams(home, visitor);
    return true;
}

}  // namespace torvek
