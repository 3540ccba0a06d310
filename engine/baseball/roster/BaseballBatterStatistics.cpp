/*
 * Computes a batter's rates and value from his counters, for the season or the whole career.
 * SeasonOf and CareerOf copy the counters into a Totals, whose formulas serve both stretches, and
 * the public methods wrap the results. VORP builds on runs created and WAR on VORP, so a change to
 * a weight in Totals reaches them as well. Nothing here modifies the batter.
 */
#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/core/util/NumberExtensions.h"

namespace torvek {
namespace {

constexpr double REPLACEMENT_LEVEL = 0.8;  // of an average batter's runs
// Stands in for the league average that the season version receives as an argument. With the
// replacement level it charges about 0.143 runs per out.
constexpr double CAREER_RUNS_PER_OUT = 0.1788888888888889;
constexpr double RUNS_PER_WIN = 10;
constexpr int MIN_AT_BAT_FOR_SEASON_WOBA = 25;
constexpr double NOTABLE_OPS = 0.9;

// A stretch of a batter's record, so that each formula is written once for his season and his career.
struct Totals {
    double TotalBases() const { return singles + 2 * doubles + 3 * triples + 4 * homeruns; }

    // Advancement times times on base, over at-bats plus walks. For 100 at-bats with 20 singles, 5
    // doubles, 5 homeruns and 10 walks, there are 50 total bases, so 52.6 * 40 / 110 gives about
    // 19.1 runs.
    double RunsCreated() const {
        const double advancement = TotalBases() + 0.26 * walks + 0.52 * steals;
        const double timesOnBase = singles + doubles + triples + homeruns + walks - caughtStealing;
        return Ratio(advancement * timesOnBase, atBats + walks);
    }

    // The same batter scores 18 + 7.2 + 6.2 + 9.75 = 41.15, and over 110 that is about .374. Being
    // caught costs twice what a steal earns.
    double Woba() const {
        const double value = 0.9 * singles + 0.72 * walks + 1.24 * doubles + 1.56 * triples + 1.95 * homeruns +
                             0.25 * steals - 0.5 * caughtStealing;
        return Ratio(value, atBats + walks);
    }

    // SeasonOf and CareerOf name these members in their initializers, which must follow this
    // declaration order.
    double atBats, singles, doubles, triples, homeruns, walks, steals, caughtStealing;
};

Totals SeasonOf(const BaseballBatter& batter) {
    // Braced initialization refuses an implicit int to double conversion of a variable, hence the
    // explicit cast.
    const auto count = [](int counter) { return static_cast<double>(counter); };
    return {.atBats = count(batter.seasonAtBat),
            .singles = batter.SeasonSingles(),
            .doubles = count(batter.seasonDoubleHits),
            .triples = count(batter.seasonTripleHits),
            .homeruns = count(batter.seasonHomeruns),
            .walks = count(batter.seasonWalks),
            .steals = count(batter.seasonSteals),
            .caughtStealing = count(batter.seasonStealsAttempts - batter.seasonSteals)};
}

Totals CareerOf(const BaseballBatter& batter) {
    return {.atBats = batter.AtBat(),
            .singles = batter.Singles(),
            .doubles = batter.DoubleHits(),
            .triples = batter.TripleHits(),
            .homeruns = batter.Homeruns(),
            .walks = batter.Walks(),
            .steals = batter.Steals(),
            .caughtStealing = batter.StealAttempts() - batter.Steals()};
}

// With 24 at-bats the career figure still speaks for him; from 25 on it is the season's.
double TellingWoba(const BaseballBatter& batter) {
    return batter.seasonAtBat < MIN_AT_BAT_FOR_SEASON_WOBA ? batter.CareerWoba() : batter.SeasonWoba();
}

}  // namespace

bool BaseballBatter::LINEUP_WOBA_COMPARATOR(const std::shared_ptr<BaseballBatter>& a,
                                            const std::shared_ptr<BaseballBatter>& b) {
    // The comparison has to stay strict: with >=, two equal batters would each come before the
    // other, which sorting does not allow. Neither pointer may be null.
    return TellingWoba(*a) > TellingWoba(*b);
}

double BaseballBatter::SeasonObp() const {
    // The test on at-bats is needed because walks alone would otherwise give a perfect 1.
    return seasonAtBat == 0 ? 0 : Ratio(seasonHits + seasonWalks, seasonAtBat + seasonWalks);
}

double BaseballBatter::SeasonSluggingAverage() const {
    return Ratio(SeasonOf(*this).TotalBases(), seasonAtBat);
}

double BaseballBatter::SeasonRunsCreated() const {
    return SeasonOf(*this).RunsCreated();
}

double BaseballBatter::SeasonWoba() const {
    return SeasonOf(*this).Woba();
}

double BaseballBatter::GetSeasonVorp(double leagueAverageRunsPerOut) const {
    // Without this exit, a batter with nothing but walks would still be credited with runs
    // created.
    if (seasonAtBat == 0) return 0;
    // At-bats minus hits stand for his outs. With 20 runs created, 70 outs and a league average of
    // 0.15, the replacement makes 8.4 runs, leaving 11.6, or 1.16 wins in GetSeasonWar.
    return SeasonRunsCreated() - REPLACEMENT_LEVEL * (seasonAtBat - seasonHits) * leagueAverageRunsPerOut;
}

double BaseballBatter::GetSeasonWar(double leagueAverageRunsPerOut) const {
    return GetSeasonVorp(leagueAverageRunsPerOut) / RUNS_PER_WIN;
}

double BaseballBatter::SluggingAverage() const {
    return Ratio(CareerOf(*this).TotalBases(), AtBat());
}

double BaseballBatter::CareerRunsCreated() const {
    return CareerOf(*this).RunsCreated();
}

double BaseballBatter::CareerWoba() const {
    return CareerOf(*this).Woba();
}

double BaseballBatter::GetCareerVorp() const {
    return CareerRunsCreated() - REPLACEMENT_LEVEL * CAREER_RUNS_PER_OUT * (AtBat() - Hits());
}

double BaseballBatter::GetCareerVorpOnSeasonBase() const {
    // Games over the season length give the number of seasons, so this is twice his VORP per
    // season.
    return Ratio(2 * GetCareerVorp(), playedGames() / BaseballGameConsts::SEASON_LENGTH);
}

std::string BaseballBatter::GetNotableFactsAboutPlayer() const {
    std::string facts = NumberExtensions::toPercentageString(SeasonAverage()) + " AVG ";
    // In 18 games he needs at least 4 homeruns to have them mentioned. The next line shows runs
    // from 7 up, and his hits otherwise.
    if (seasonHomeruns > seasonGames / 6) facts += std::to_string(seasonHomeruns) + "HR ";
    facts += seasonRuns > seasonGames / 3 ? std::to_string(seasonRuns) + "R " : std::to_string(seasonHits) + "H ";
    if (SeasonOps() > NOTABLE_OPS) facts += NumberExtensions::toPercentageString(SeasonOps()) + " OPS";
    if (isMvp()) facts += " - MVP";
    return facts;
}

}  // namespace torvek
