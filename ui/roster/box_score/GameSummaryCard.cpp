/*
 * Compares the two teams of a game, one row for each statistic. Show adds up the players' box
 * scores of each side, turns some of the totals into percentages, and hands each pair to AddCell,
 * which appends a row and lets it fill itself. The card starts hidden and appears only once its
 * rows are in place.
 */
#include "ui/roster/box_score/GameSummaryCard.h"

#include <functional>

#include "engine/basketball/match/BasketballGameScore.h"

namespace torvek {
namespace {

// The statistic may be a getter or a plain field of BasketGameStats, since std::invoke takes a
// pointer to either. A side without players totals 0.
template <class Statistic>
int Total(const BoxScores& side, Statistic statistic) {
    int total = 0;
    for (const auto& [playerId, stats] : side) total += std::invoke(statistic, stats);
    return total;
}

// Cut, not rounded.
template <class Statistic>
int Percentage(const BoxScores& side, Statistic made, Statistic attempted) {
    const int attempts = Total(side, attempted);
    // Multiplying first matters in integer division: 7 of 15 gives 700 / 15 = 46, where 7 / 15
    // would already be 0. The figure comes from the team's totals, so a player with many shots
    // weighs more than one with few.
    return attempts == 0 ? 0 : 100 * Total(side, made) / attempts;
}

}  // namespace

void GameSummaryCell::SetStats(std::string_view label, int homeValue, int visitorValue, std::string_view unit) {
    StatsLabel.SetText(label);
    HomeValueLabel.SetText(std::to_string(homeValue).append(unit));
    VisitorValueLabel.SetText(std::to_string(visitorValue).append(unit));
    // Each bar is the team's part of the two values together: 30 against 10 fills 30 of 40 and 10
    // of 40. For percentages too this compares the teams and does not draw the percentage itself.
    HomeShare.SetValue(homeValue, homeValue + visitorValue);
    VisitorShare.SetValue(visitorValue, homeValue + visitorValue);
}

void GameSummaryCard::Show(const BasketballGameScore& gameScore) {
    const BoxScores& home = gameScore.HomeTeamStats;
    const BoxScores& visitor = gameScore.VisitorTeamStats;
    const auto addPercentage = [&](std::string_view key, auto made, auto attempted) {
        AddCell(key, Percentage(home, made, attempted), Percentage(visitor, made, attempted), "%");
    };
    const auto addTotal = [&](std::string_view key, auto statistic) {
        AddCell(key, Total(home, statistic), Total(visitor, statistic));
    };

    // Rows are appended, so without this a second call would list the statistics twice.
    Content.Clear();
    // The score is taken from the game itself and not added up from the players.
    AddCell("box_score_score", gameScore.finalHomeTeamScore, gameScore.finalVisitorTeamScore);
    addPercentage("box_score_fg", &BasketGameStats::GetFieldGoals, &BasketGameStats::GetFieldGoalsAttempts);
    addPercentage("box_score_fg3", &BasketGameStats::threePointsFGMade, &BasketGameStats::threePointsFGAttempts);
    addTotal("box_score_offrebounds", &BasketGameStats::offensiveRebounds);
    addTotal("box_score_defrebounds", &BasketGameStats::defensiveRebounds);
    addTotal("box_score_assists", &BasketGameStats::assists);
    addTotal("box_score_steals", &BasketGameStats::steals);
    addTotal("box_score_blocks", &BasketGameStats::blocks);
    SetVisible(true);
}

void GameSummaryCard::AddCell(std::string_view labelKey, int homeValue, int visitorValue, std::string_view unit) {
    Content.Add<GameSummaryCell>().SetStats(GetString(labelKey), homeValue, visitorValue, unit);
}

}  // namespace torvek

#include "moc_GameSummaryCard.cpp"
