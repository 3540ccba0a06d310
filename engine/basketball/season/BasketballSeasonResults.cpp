// How a game gets into the teams, the standings and the schedule.
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/GameResults.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

// Brings the outcome of a game into the league's own teams. A game may have been played by copies
// of them, so UpdateTeamsFromGame first adopts rosters and strategies and then counts marks, Elo,
// points and results on the league's objects. Games of the coach and simulated ones share that
// path, but only a regular season game that names the coach's team leads on to a farm game.
// ResumeGame prepares a saved game by pointing it at the league's teams again.
constexpr GameResults::PopularityRules POPULARITY = {.lossDivisor = 22, .minChange = 1};

// Gives a league team what a game can change in the copy that played it.
void Adopt(BasketballTeam& team, const BasketballTeam& copy) {
    // The game may hold the league's own object, as it does after ResumeGame, and then there is
    // nothing to bring over.
    if (&team == &copy) return;

    team.SetListPlayers(GameResults::AdoptRoster(copy.ListPlayers, team.ListPlayers));

    // Each setting is copied by name. One added to the team later has to be added here too, or a
    // change made during a game is lost. Points and results are not copied, because
    // UpdateTeamFromGame counts them on the league's team.
    team.coachingStyle = copy.coachingStyle;
    team.MainOffenseStrategy = copy.MainOffenseStrategy;
    team.SecondaryOffenseStrategy = copy.SecondaryOffenseStrategy;
    team.MainDefenseStrategy = copy.MainDefenseStrategy;
    team.SecondaryDefenseStrategy = copy.SecondaryDefenseStrategy;
    team.FirstQuarterRotationStrategy = copy.FirstQuarterRotationStrategy;
    team.SecondQuarterRotationStrategy = copy.SecondQuarterRotationStrategy;
    team.ThirdQuarterRotationStrategy = copy.ThirdQuarterRotationStrategy;
    team.FourthQuarterRotationStrategy = copy.FourthQuarterRotationStrategy;
}

// Called once for each side, with the scores and the result turned round for the visitors.
void UpdateTeamFromGame(const Season& season, BasketballTeam& team, const BasketballTeam& opponent, int scored,
                        int allowed, bool hasWon, bool isCoachTeam) {
    team.AddPointsScored(scored);
    team.AddPointsAllowed(allowed);
    // Rivalry is tracked for the coach's team alone. The other teams set their positions anew
    // after the game, while his line-up stays untouched.
    if (isCoachTeam) {
        team.hasPlayedAgainstRival(opponent.id == team.rivalTeamId, hasWon);
    } else {
        team.OrganizePositions();
    }
    GameResults::UpdateTeamStatsAfterGame(season, team, opponent, hasWon, POPULARITY);
}

std::shared_ptr<MinorTeam> FarmTeam() {
    return DataContainer::Instance().getMinorTeam<BasketballMinorTeam>();
}

}  // namespace

void BasketballSeason::UpdateTeamsFromGame(const BasketballGame& game, const std::string& coachTeamId,
                                           IPostmanEngine* postmanEngine, IAnalyticsSender& analyticsSender) {
    BasketballTeam& home = Require(getTeamById(Require(game.HomeTeam, "home team").id), "league team");
    BasketballTeam& visitor = Require(getTeamById(Require(game.VisitorTeam, "visiting team").id), "league team");
    // Comes before the counting, so that the steps below work on the rosters as the game left
    // them.
    Adopt(home, *game.HomeTeam);
    Adopt(visitor, *game.VisitorTeam);

    const bool hasHomeWon = game.HomeTeamScore > game.VisitorTeamScore;
    const BasketballTeam& winner = hasHomeWon ? home : visitor;
    // GenerateGamesForCurrentDay asks for these marks before it simulates a game.
    MarkPlayedToday(home.id);
    MarkPlayedToday(visitor.id);
    GameResults::UpdateEloFromGame(home, visitor, winner.id);
    UpdateTeamFromGame(*this, home, visitor, game.HomeTeamScore, game.VisitorTeamScore, hasHomeWon,
                       home.id == coachTeamId);
    UpdateTeamFromGame(*this, visitor, home, game.VisitorTeamScore, game.HomeTeamScore, !hasHomeWon,
                       visitor.id == coachTeamId);

    // The counting above applies in every phase, the farm game below in the regular season alone.
    if (isPreseason || isInPlayoffs()) return;
    for (BasketballTeam* team : {&home, &visitor}) {
        // A simulated game names no coach's team, so it does not get past this line. That is why
        // GenerateScoreForGameScore may pass a null postman.
        if (team->id != coachTeamId) continue;
        // The loader is handed over and not its result, so the farm team is not fetched here.
        GameResults::PlayFarmGame(FarmTeam, *team, team == &winner, postmanEngine, analyticsSender);
    }
}

void BasketballSeason::UpdateGameScoreForTeamAndDay(const BasketballGameScore& gameScore) {
    // A result without a place in the schedule is dropped without an error.
    if (const auto scheduled = GetGameScoreForTeamAndDay(gameScore)) scheduled->copy(gameScore);
}

void BasketballSeason::GenerateScoreForGameScore(BasketballGameScore& gameScore, IAnalyticsSender& analyticsSender) {
    const auto home = getTeamById(gameScore.homeTeamId);
    const auto visitor = getTeamById(gameScore.visitorTeamId);
    // With a team missing, the score is left untouched and the game stays unplayed.
    if (!home || !visitor) return;

    BasketballGame game(home, visitor, false, false);
    game.PlayToEnd();
    // The schedule gets its result before the teams are updated.
    gameScore.initFromGame(&game);
    UpdateTeamsFromGame(game, {}, nullptr, analyticsSender);
}

bool BasketballSeason::ResumeGame(BasketballGame& game) {
    const auto home = game.HomeTeam ? getTeamById(game.HomeTeam->id) : nullptr;
    const auto visitor = game.VisitorTeam ? getTeamById(game.VisitorTeam->id) : nullptr;
    // False tells the caller that the game cannot go on. Nothing has been changed up to here.
    if (!home || !visitor) return false;

    // The process died after the result was saved, and before the game was deleted.
    if (GameResults::HasPlayedSince(*home, *game.HomeTeam)) return false;

    // What the saved copies hold must be adopted before the pointers are replaced, since the game
    // lets go of them there. From then on both sides share one object, and Adopt finds nothing to
    // do at the end of the game.
    Adopt(*home, *game.HomeTeam);
    Adopt(*visitor, *game.VisitorTeam);
    game.HomeTeam = home;
    game.VisitorTeam = visitor;
    return true;
}

}  // namespace torvek
