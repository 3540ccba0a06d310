/*
 * Plays and settles a game of a saga level. Play simulates it to the end on a copy of the coach
 * team and itself writes neither progression nor wallet, so the result counts only once its isWin
 * is handed to CountGame. CountGame moves the series on and, when that wins the series, calls
 * GiveSagaReward, which pays the tokens and lets DoesDrop decide about an item. A level without a
 * team, or a lack of legends when one is wanted, throws before the first action is played.
 */
#include "online/saga/SagaRun.h"

#include <stdexcept>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/SagaProgression.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/saga/MpSagaMap.h"

namespace torvek::SagaRun {

namespace {

constexpr float SURE_DROP = 100;

// A legend of the real rosters as a new player: the one in the table stays as it is, and nothing that the game
// records about the copy can reach it.
std::shared_ptr<BasketballPlayer> CopyOfALegend() {
    auto& players = BasketballDataContainer::Instance().getExistingPlayers();
    const auto legends = players.find(FREE_AGENTS_GROUP);
    if (legends == players.end() || legends->second.empty()) throw std::runtime_error("No legend to lend");
    const std::shared_ptr<BasketballPlayer> legend = ListExtensions::Sample(legends->second);
    auto copy =
        std::make_shared<BasketballPlayer>(JsonConverter::FromJson<BasketballPlayer>(JsonConverter::ToJson(*legend)));
    // Replaces whatever id came through the JSON, so the copy is not taken for the legend in the
    // table.
    copy->id = RandomExtension::GenerateId();
    return copy;
}

}  // namespace

Game Play(const BasketballTeam& coachTeam, const MpSagaMapLevel& level, bool isEasyMode, bool withLegend) {
    std::shared_ptr<BasketballTeam> visitor = level.GetTeam();
    if (!visitor) throw std::runtime_error("The level has no team");
    // The coach's easy mode goes by team id, so the two sides must never share one.
    if (visitor->id == coachTeam.id) visitor->id = RandomExtension::GenerateId();
    auto home =
        std::make_shared<BasketballTeam>(JsonConverter::FromJson<BasketballTeam>(JsonConverter::ToJson(coachTeam)));
    if (withLegend) {
        // The legend joins before the positions are organized, so that the arrangement takes him
        // into account.
        home->addNewPlayer(CopyOfALegend(), false);
        home->OrganizePositions();
    }

    BasketballGame game(home, visitor, false, true);
    // Rules, coach id and easy mode have to be in place before the loop, which plays the whole
    // game in one go.
    game.InitGameConfig(level.GameConfig);
    game.CoachTeamId = coachTeam.id;
    game.IsEasyMode = isEasyMode;
    while (!game.IsFinished) game.playNextAction(nullptr);

    Game result{.homeTeam = home, .visitorTeam = visitor, .gameScore = std::make_shared<BasketballGameScore>()};
    result.gameScore->initFromGame(&game);
    // Compares pointers, not ids: `home` is the very object that the game was given.
    result.isWin = game.winnerTeam() == home;
    return result;
}

// The progression must stand on `level` when this is called, since the end of the series is read
// from its having moved off that level. With 2 wins and 1 loss so far, a win gives a difference of
// 2 + 1 - 1 - 0 = 2, a loss 2 + 0 - 1 - 1 = 0.
Outcome CountGame(SagaProgression& progression, const MpSagaMap& map, const MpSagaMapLevel& level, bool isWin) {
    Outcome outcome{.isWin = isWin};
    // Taken now: a finished series puts the counters back to 0.
    outcome.seriesDifference =
        progression.CurrentSeriesWins + (isWin ? 1 : 0) - progression.CurrentSeriesLoses - (isWin ? 0 : 1);
    progression.OnGamePlayed(isWin, level.IsBestOfSeven(), map.IsLastLevel(level));
    outcome.isSeriesOver = progression.CurrentSagaMapLevelId != level.Id;
    // Needs isSeriesOver from the line above, because IsSeriesWon reads it. Having no current map
    // is not enough by itself: the series must also have been won.
    outcome.isMapCompleted = outcome.IsSeriesWon() && progression.CurrentSagaMapId == SagaProgression::NONE;

    if (outcome.IsSeriesWon()) {
        outcome.reward = outcome.isMapCompleted ? map.BossReward : map.LevelReward;
        outcome.droppedItemId = GiveSagaReward(level, outcome.reward);
    }
    // Runs for lost games too, as the series counters change with them.
    DataContainer::Instance().SaveGlobalPlayerProfile();
    return outcome;
}

std::optional<std::string> GiveSagaReward(const MpSagaMapLevel& level, int currencyReward) {
    EconomicsEngine& economics = EconomicsEngine::GetInstance();
    economics.AddCurrency(CURRENCY_SAGA_TOKENS, currencyReward);
    std::optional<std::string> dropped;
    // The roll comes last, so the die is thrown only for a level that can drop something, and
    // Sample is not given an empty list.
    if (level.CanDropReward && !level.ListItemsIdToDrop.empty() &&
        DoesDrop(level.ProbabilityToDropReward, RandomExtension::RollD100())) {
        dropped = ListExtensions::Sample(level.ListItemsIdToDrop);
        economics.AddItemToWallet(*dropped);
    }
    economics.SaveWallet();
    return dropped;
}

// The comparison is strict: a chance of 30 drops on a roll of 29 but not on 30. A sure drop needs
// its own test, or a roll of 100 would defeat a chance of 100.
bool DoesDrop(float probability, int roll) {
    return probability >= SURE_DROP || probability > static_cast<float>(roll);
}

// A series longer than five games refuses help even when neither hard nor extreme mode is set.
bool AcceptsHelp(const MpSagaMapLevel& level) {
    return !level.GameConfig.IsHardMode && !level.GameConfig.IsExtremeMode && !level.IsBossLevel();
}

}  // namespace torvek::SagaRun
