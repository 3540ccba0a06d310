/*
 * Derives advanced season and career figures from the raw counters and orders pitchers for lists
 * and selections. Value is measured in runs saved against a replacement pitcher, with separate
 * standards for starters and relievers. Season value moves with the league average, while career
 * value uses fixed replacement ERAs.
 */
#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/core/util/NumberExtensions.h"

namespace torvek {
namespace {

constexpr double FIP_CONSTANT = 3.214;
constexpr float REPLACEMENT_STARTER_ERA = 5.231f;
constexpr float REPLACEMENT_RELIEVER_ERA = 5.04f;
constexpr double RUNS_PER_WIN = 10;
constexpr int ALL_STAR_ABOVE_INNINGS = 12;
constexpr double UNPROVEN_ERA = 10;

double AllStarEra(const BaseballPitcher& pitcher) {
    // Twelve innings or fewer rank as an ERA of 10; otherwise someone who hasn't pitched would
    // lead with 0.
    return pitcher.seasonInningsPlayed > ALL_STAR_ABOVE_INNINGS ? pitcher.SeasonEra() : UNPROVEN_ERA;
}

}  // namespace

bool BaseballPitcher::BULLPEN_COMPARATOR(const Pointer& a, const Pointer& b) {
    return a->IsActiveStarter() && b->IsInBullpen();
}

bool BaseballPitcher::STARTERS_ERA_COMPARATOR(const Pointer& a, const Pointer& b) {
    // Pairs compare the flag first, and false sorts before true, so ERA only matters within a
    // group. SeasonEra() stays finite without innings, which a sort needs; Era() would not.
    return std::pair(a->IsInBullpen(), a->SeasonEra()) < std::pair(b->IsInBullpen(), b->SeasonEra());
}

bool BaseballPitcher::BULLPEN_ERA_COMPARATOR(const Pointer& a, const Pointer& b) {
    return std::pair(a->IsActiveStarter(), a->SeasonEra()) < std::pair(b->IsActiveStarter(), b->SeasonEra());
}

bool BaseballPitcher::BULLPEN_ALL_STAR_COMPARATOR(const Pointer& a, const Pointer& b) {
    return std::pair(a->IsActiveStarter(), AllStarEra(*a)) < std::pair(b->IsActiveStarter(), AllStarEra(*b));
}

double BaseballPitcher::SeasonFip() const {
    // 180 innings with 50 walks, 20 home runs and 180 strikeouts give 50 / 180 + 3.214, about
    // 3.49.
    return (3 * seasonWalks + 13 * seasonHomeruns - 2 * seasonStrikeouts) / seasonInningsPlayed + FIP_CONSTANT;
}

double BaseballPitcher::GetSeasonVorp(double leagueAverageRa9) const {
    if (leagueAverageRa9 == 0 || seasonInningsPlayed == 0) return 0;
    // In a league at 4.5 a starter is measured against 5.505 and a reliever against 5.38. A
    // starter with 180 innings at 3.505 is worth 180 * 2 / 9 = 40 runs, or 4 wins.
    const double replacementEra = isStarter ? 1.37 * leagueAverageRa9 - 0.66 : 1.7 * leagueAverageRa9 - 2.27;
    return seasonInningsPlayed * (replacementEra - SeasonEra()) / 9;
}

double BaseballPitcher::GetSeasonWar(double leagueAverageRa9) const {
    return GetSeasonVorp(leagueAverageRa9) / RUNS_PER_WIN;
}

double BaseballPitcher::CareerVorp() const {
    // Era() has no usable value here, and multiplying it by zero innings wouldn't make it one.
    if (inningsPlayed() == 0) return 0;
    return inningsPlayed() * ((isStarter ? REPLACEMENT_STARTER_ERA : REPLACEMENT_RELIEVER_ERA) - Era()) / 9;
}

double BaseballPitcher::GetCareerVorpOnSeasonBase() const {
    return Ratio(0.5 * CareerVorp(), playedGames() / BaseballGameConsts::SEASON_LENGTH);
}

std::string BaseballPitcher::GetNotableFactsAboutPlayer() const {
    using StringExtensions::format;
    const std::string record =
        isStarter ? format("{0}-{1}", seasonWins, seasonLoses) : format("{0}/{1} SV", seasonSaves, seasonSavesAttempts);
    return format("{0} {1}K {2}ERA", record, seasonStrikeouts, NumberExtensions::toPercentageString(SeasonEra())) +
           (isMvp() ? " - MVP" : "");
}

}  // namespace torvek
