/*
 * Runs the order of play: each step may try a steal, then draws and resolves one plate appearance,
 * and a finished half-inning leads through startNextTurn to the next pitcher and batter or to the
 * end of the game. currentTurn is the state that the rest hangs on, as it selects the batting
 * side, its lineup index, its score and its record list. Plays are written as GameHit records by
 * inning under the side at bat, the pitcher's included.
 */
#include "engine/baseball/match/BaseballGame.h"

#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

using namespace BaseballGameConsts;

constexpr std::size_t USUAL_RECORDS_PER_HALF_INNING = 8;

// A player whom the team no longer has stays as he is until the game moves on.
template <class Player>
void Rebind(std::shared_ptr<Player>& player, const BaseballTeam& team) {
    // A pointer may still be null, such as lastBatter early in a game, and then stays null.
    if (!player) return;
    if (auto own = team.getPlayerById(player->id)) player = As<Player>(own);
}

}  // namespace

const serial::RecordType BaseballGame::RECORD_TYPE =
    serial::RecordType::Of<BaseballGame>("TorvekEngine20.Models.BaseballGame");

BaseballGame::BaseballGame(std::shared_ptr<BaseballTeam> homeTeam, std::shared_ptr<BaseballTeam> visitorTeam)
    : HomeTeam(std::move(homeTeam)), VisitorTeam(std::move(visitorTeam)), currentTurn(GAME_TURN_AWAY) {
    // Both teams are made ready first, since the lines below take a starter and a first batter
    // without checking that there is one.
    Team(true).PrepareForGame();
    Team(false).PrepareForGame();
    homeHitResults.reserve(INNINGS_PER_MATCH);
    visitorHitResults.reserve(INNINGS_PER_MATCH);

    currentPitcher = HomeTeam->FirstStarter();
    // The visitors' index already stands at 0 for this batter. The home index starts at -1, so
    // that prepareNextBatter first moves it to 0.
    currentBatter = VisitorTeam->listBatters.front();
    currentBatter->increaseAtBat();
    Write(currentPitcher->id, GameHit::PITCHING);
}

void BaseballGame::RebindTeams(std::shared_ptr<BaseballTeam> homeTeam, std::shared_ptr<BaseballTeam> visitorTeam) {
    HomeTeam = std::move(homeTeam);
    VisitorTeam = std::move(visitorTeam);
    // Runs after both teams are replaced, because Team reads them. Each player is looked up in
    // both teams, as he may belong to either.
    for (const bool isHome : {true, false}) {
        Rebind(currentBatter, Team(isHome));
        Rebind(lastBatter, Team(isHome));
        Rebind(currentPitcher, Team(isHome));
        Rebind(lastPitcher, Team(isHome));
    }
}

int BaseballGame::playNextPitch(const BaseballGameScore* gameScore, IPersonaEngine* personaEngine) {
    if (IsFinished) return GameHit::OUT;

    // A runner caught for the last out makes startNextTurn flip currentTurn. The comparison below
    // notices it, so the new half-inning's first batter waits for the next call.
    const int turn = currentTurn;
    TryToSteal();
    if (currentTurn != turn) return GameHit::OUT;
    return ResolvePlateAppearance(DrawPlateAppearance(), gameScore, personaEngine);
}

void BaseballGame::PlayToEnd(const BaseballGameScore* gameScore, IPersonaEngine* personaEngine) {
    while (!IsFinished) playNextPitch(gameScore, personaEngine);
}

// The at-bat is charged at once. Whatever turns out to be none takes it back.
void BaseballGame::prepareNextBatter() {
    // Each side keeps its own index, so it resumes its lineup where it stopped in the previous
    // inning. After the last place the remainder leads back to 0.
    int& index = IsHomeAtBat() ? homeCurrentBatterIndex : visitorCurrentBatterIndex;
    index = (index + 1) % BATTING_LINEUP_COUNT;
    currentBatter = CurrentTeamAtBat().listBatters.at(index);
    currentBatter->increaseAtBat();
}

bool BaseballGame::IsHalfInningOver() const {
    // A walk-off ends the half-inning whatever the number of outs.
    return numberOfOuts >= OUTS_PER_INNING || IsWalkOff();
}

void BaseballGame::startNextTurn() {
    runnersFromErrors = 0;
    numberOfOuts = 0;
    playerIdOnFirstBase.clear();
    playerIdOnSecondBase.clear();
    playerIdOnThirdBase.clear();
    currentTurn = IsHomeAtBat() ? GAME_TURN_AWAY : GAME_TURN_HOME;
    // Back at the side that started means that both have batted, so a new inning begins.
    if (currentTurn == startTurn) ++currentInning;

    // Asked after the turn and inning have moved on, and before a batter comes up, so that nobody
    // is charged with an at-bat in a finished game.
    if (HasBeenDecided()) {
        closingGame();
        return;
    }
    prepareNextPitcher();
    prepareNextBatter();
    Write(Pitcher().id, GameHit::PITCHING);
}

// Asked between two half-innings.
bool BaseballGame::HasBeenDecided() const {
    // The inning has just been raised, so being past INNINGS_PER_MATCH means that the full number
    // was played. A tie goes on for another inning. A walk-off also ends here, with the turn
    // flipped and the scores apart.
    if (currentTurn == startTurn) return currentInning > INNINGS_PER_MATCH && HomeTeamScore != VisitorTeamScore;
    // Here the home side is about to bat: if it already leads in the last inning, its half is not
    // played.
    return IsWalkOff();
}

bool BaseballGame::IsWalkOff() const {
    return IsHomeAtBat() && currentInning >= INNINGS_PER_MATCH && IsHomeAhead();
}

bool BaseballGame::IsLastHitOfType(int hit) const {
    const HitResults& innings = IsHomeAtBat() ? homeHitResults : visitorHitResults;
    const auto inning = innings.find(currentInning);
    if (inning == innings.end() || inning->second.empty()) return false;

    const std::vector<GameHit>& records = inning->second;
    if (hit == GameHit::STRIKEOUT) return records.back().result == GameHit::STRIKEOUT;
    // Runs are written after their play. For DOUBLE, RUN, RUN the search goes back over both runs
    // and finds the DOUBLE.
    if (records.back().result != GameHit::RUN) return false;
    const auto play = std::find_if(records.rbegin(), records.rend(),
                                   [](const GameHit& record) { return record.result != GameHit::RUN; });
    return play != records.rend() && play->result == hit;
}

// The reference holds only until the next Write to the same half-inning, which may move the
// records in memory. Reserving again costs nothing once the space is there.
GameHit& BaseballGame::Write(const std::string& playerId, int result) {
    std::vector<GameHit>& records = (IsHomeAtBat() ? homeHitResults : visitorHitResults)[currentInning];
    records.reserve(USUAL_RECORDS_PER_HALF_INNING);
    return records.emplace_back(playerId, result);
}

BaseballTeam& BaseballGame::Team(bool isHome) const {
    return Require(isHome ? HomeTeam : VisitorTeam, "team of the game");
}

BaseballBatter& BaseballGame::Batter() const {
    return Require(currentBatter, "batter");
}

BaseballPitcher& BaseballGame::Pitcher() const {
    return Require(currentPitcher, "pitcher");
}

// The visitor sees the quoted names, not the C++ ones. A member left out here is not visited, so a
// loaded game would have its default.
void BaseballGame::Fields(serial::Visitor& field) {
    field("HomeTeam", HomeTeam);
    field("VisitorTeam", VisitorTeam);
    field("HomeTeamScore", HomeTeamScore);
    field("VisitorTeamScore", VisitorTeamScore);
    field("homeHitResults", homeHitResults);
    field("visitorHitResults", visitorHitResults);
    field("IsFinished", IsFinished);
    field("shouldBalancePitching", shouldBalancePitching);
    field("currentTurn", currentTurn);
    field("startTurn", startTurn);
    field("currentPitcher", currentPitcher);
    field("currentBatter", currentBatter);
    field("currentInning", currentInning);
    field("numberOfOuts", numberOfOuts);
    field("playerIdOnFirstBase", playerIdOnFirstBase);
    field("playerIdOnSecondBase", playerIdOnSecondBase);
    field("playerIdOnThirdBase", playerIdOnThirdBase);
    field("gameConfig", gameConfig);
    field("homeCurrentBatterIndex", homeCurrentBatterIndex);
    field("visitorCurrentBatterIndex", visitorCurrentBatterIndex);
    field("isHomeClosing", isHomeClosing);
    field("isVisitorClosing", isVisitorClosing);
    field("homeBullpenManager", homeBullpenManager);
    field("visitorBullpenManager", visitorBullpenManager);
    field("isEasyMode", isEasyMode);
    field("CoachTeamId", CoachTeamId);
    field("runnersFromErrors", runnersFromErrors);
    field("lastBatter", lastBatter);
    field("lastPitcher", lastPitcher);
    field("IsUsingAutoBalanceV3", IsUsingAutoBalanceV3);
}

}  // namespace torvek
