/*
 * Sets up a game, drives its loop of actions and passes the result on to the players. Construction
 * puts the starters on the floor and opens their box scores. Each way of playing on first
 * refreshes the two side indexes from the teams, then runs one or more actions, and settles the
 * rest of the benches as it leaves. ClosingGame settles them once more and marks the players.
 */
#include "engine/basketball/match/BasketballGame.h"

#include <utility>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BasketballGame::RECORD_TYPE =
    serial::RecordType::Of<BasketballGame>("TorvekEngine20.Models.BasketballGame");

BasketballGame::BasketballGame(std::shared_ptr<BasketballTeam> homeTeam, std::shared_ptr<BasketballTeam> visitorTeam,
                               bool isBlacktopMode, bool isMpMode)
    : HomeTeam(std::move(homeTeam)),
      VisitorTeam(std::move(visitorTeam)),
      IsBlacktopGame(isBlacktopMode),
      IsMpgame(isMpMode) {
    for (const GameTurn side : BOTH_SIDES) TakeTheFloor(side);
}

void BasketballGame::TakeTheFloor(GameTurn side) {
    const BasketballTeam& team = Require(TeamOf(side), "team");
    // The order matters: the floor is filled first, then the index learns the lineup, and only
    // then are box scores asked for, because StatsOf goes through that index.
    FloorOf(side) = team.GetStarters();
    RefreshLineup(side);

    for (const auto& player : team.ListPlayers) player->ResetGameEnergy();
    BoxScoresOf(side).reserve(team.ListPlayers.size());
    for (const auto& starter : FloorOf(side)) StatsOf(side, *starter).IsStarter = true;
}

void BasketballGame::InitGameConfig(const BasketGameConfig& config) {
    GameConfig = config;
    isHardMode = config.IsHardMode;
    isExtremeMode = config.IsExtremeMode;
    // This overrides the mode given to the constructor: a default config turns a street game back
    // into a league game.
    IsBlacktopGame = config.IsStreetGame;

    // The starters have had their box scores since tip-off.
    for (const GameTurn side : BOTH_SIDES) {
        BoxScores& boxScores = BoxScoresOf(side);
        for (auto entry = boxScores.begin(); entry != boxScores.end(); ++entry) {
            // PointsMade goes by this flag, so a stale one would count a street basket as 2 or 3
            // instead of 1 or 2.
            entry.value().IsBlacktopMode = IsBlacktopGame;
        }
    }
}

void BasketballGame::playNextAction(IOnCourtPersonaEngine* onCourtPersonaEngine) {
    if (IsFinished) return;
    // Its destructor settles the benches on every way out of the method, an exception included.
    const BenchesSettled settled{*this};
    RefreshIndexes();
    PlayAction(onCourtPersonaEngine);
}

// Here and below nobody can touch the teams between two actions, so one look at them is enough.
void BasketballGame::PlayRestOfQuarter() {
    const BenchesSettled settled{*this};
    RefreshIndexes();
    // Extra periods all bear the number 5, so in overtime the loop runs on from one period into
    // the next until the game is finished.
    const int quarter = CurrentQuarter;
    while (!IsFinished && CurrentQuarter == quarter) PlayAction(nullptr);
}

void BasketballGame::PlayToEnd() {
    const BenchesSettled settled{*this};
    RefreshIndexes();
    while (!IsFinished) PlayAction(nullptr);
}

void BasketballGame::ClosingGame() {
    // Sets the flag and tells whether it was set already, so a second call cannot mark the players
    // twice. Street and multiplayer games are finished here too, but go no further.
    const bool wasFinished = std::exchange(IsFinished, true);
    if (wasFinished || IsBlacktopGame || IsMpgame) return;

    // The rest owed to those on the bench has to be in their stamina before FinishGame works on
    // the players.
    SettleBenches();

    for (const GameTurn side : BOTH_SIDES) {
        int place = 0;
        for (const auto& player : Require(TeamOf(side), "team").ListPlayers) {
            // A player who never came on gets an empty box score here, for which HasPlayed is
            // false.
            const BasketGameStats& stats = StatsOf(side, *player);
            // Goes by the place in the roster as it is now, not by the IsStarter noted at tip-off;
            // the two differ if the roster was reordered during the game.
            const bool isStarter = place++ < BasketballTeam::STARTERS_COUNT;
            player->FinishGame(side == WinnerSide(), stats.HasPlayed(), stats.GameSuccess, isStarter);
        }
    }
}

int BasketballGame::QuarterProgress() const {
    // 405 of the 540 seconds give 75. Nothing here caps the result at 100.
    return ToInt(ToInt(secondsPlayed) * 100.0 / BasketGameConsts::QUARTER_DURATION);
}

BasketGameStats& BasketballGame::GetGameStats(const BasketballPlayer& player) {
    return StatsOf(SideOf(player), player);
}

const BasketballGameStrategy* BasketballGame::GetStrategy(bool isOffenseTeam, bool isMainStrategy) const {
    // One flag picks both the team and the kind of strategy, so the defense of the team with the
    // ball cannot be asked for. The result can be null, which GetBonusForStrategyType turns into
    // an error.
    const BasketballTeam& team = Require(isOffenseTeam ? OffenseTeam() : DefenseTeam(), "team");
    const int offenseId = isMainStrategy ? team.MainOffenseStrategy : team.SecondaryOffenseStrategy;
    const int defenseId = isMainStrategy ? team.MainDefenseStrategy : team.SecondaryDefenseStrategy;
    const auto& catalogue = Require(BasketballDataContainer::Instance().GameStrategies, "strategy catalogue");
    return catalogue.GetStrategyById(isOffenseTeam ? offenseId : defenseId, isOffenseTeam);
}

double BasketballGame::GetBonusForStrategyType(StrategyType type, bool isOffense) const {
    // Built afresh from the catalogue, while the play itself reads the bonuses held in the side
    // indexes. A strategy changed between two actions therefore shows here at once.
    const StrategyBonuses bonuses(Require(GetStrategy(isOffense, true), "main strategy"),
                                  Require(GetStrategy(isOffense, false), "secondary strategy"));
    return bonuses[type];
}

// Here and below the object itself is looked for before its id: a team may be playing against copies of its own.
BasketballGame::GameTurn BasketballGame::SideOf(const BasketballTeam& team) const {
    // If both teams have the same id, the visitor is known by its address, and any other object
    // with that id counts as home. A team with neither id falls to the visitor.
    const bool isHome = &team != VisitorTeam.get() && team.id == Require(HomeTeam, "home team").id;
    return isHome ? GameTurn::HomeTeam : GameTurn::VisitorTeam;
}

BasketballGame::GameTurn BasketballGame::SideOf(const BasketballPlayer& player) const {
    // Were the id tried first, a visitor copied from a home player would be taken for the
    // original, and his statistics would go to the wrong side.
    const bool isVisitor = std::ranges::any_of(Require(VisitorTeam, "visitor team").ListPlayers,
                                               [&player](const auto& visitor) { return visitor.get() == &player; });
    const bool isHome = !isVisitor && Require(HomeTeam, "home team").getPlayerById(player.id);
    return isHome ? GameTurn::HomeTeam : GameTurn::VisitorTeam;
}

void BasketballGame::RefreshLineup(GameTurn side) {
    IndexOf(side).RefreshLineup(Require(TeamOf(side), "team"), FloorOf(side));
}

void BasketballGame::RefreshIndexes() {
    for (const GameTurn side : BOTH_SIDES) {
        RefreshLineup(side);
        IndexOf(side).RefreshRanking();
        // The team is dereferenced unchecked because RefreshLineup has already thrown if it is
        // null.
        IndexOf(side).RefreshStrategies(*TeamOf(side), BasketballDataContainer::Instance().GameStrategies);
    }
}

void BasketballGame::SettleBenches() {
    for (const GameTurn side : BOTH_SIDES) IndexOf(side).SettleRest();
}

// The side indexes are left out, as RefreshIndexes fills them again before the next action.
void BasketballGame::Fields(serial::Visitor& field) {
    field("HomeTeam", HomeTeam);
    field("VisitorTeam", VisitorTeam);
    field("HomePlayersOnFloor", HomePlayersOnFloor);
    field("VisitorPlayersOnFloor", VisitorPlayersOnFloor);
    field("HomeTeamScore", HomeTeamScore);
    field("VisitorTeamScore", VisitorTeamScore);
    field("GameConfig", GameConfig);
    field("IsFinished", IsFinished);
    field("CurrentQuarter", CurrentQuarter);
    field("IsEasyMode", IsEasyMode);
    field("IsSuperEasyMode", IsSuperEasyMode);
    field("isHardMode", isHardMode);
    field("isExtremeMode", isExtremeMode);
    field("HasManualSubsEnabled", HasManualSubsEnabled);
    field("currentTurn", currentTurn);
    field("remainingHomeTimeouts", remainingHomeTimeouts);
    field("currentBallOwnerIndex", currentBallOwnerIndex);
    field("assistingPlayer", assistingPlayer);
    field("secondsPlayed", secondsPlayed);
    field("isInTimeout", isInTimeout);
    field.SaveOnly("secondsSinceLastManualTimeout", secondsSinceLastManualTimeout);
    field("homeTeamStats", homeTeamStats);
    field("visitorTeamStats", visitorTeamStats);
    field("IsBlacktopGame", IsBlacktopGame);
    field("IsMpgame", IsMpgame);
}

}  // namespace torvek
