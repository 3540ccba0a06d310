/*
 * Keeps the order of a team's two player lists, and that order is itself the state: the first
 * BATTING_LINEUP_COUNT batters are the lineup, and the rotation code expects starters ahead of the
 * bullpen. rotateLineup sorts the pitchers, then the batters, and the batters' sort ends by
 * handing out fielding positions to the new leading group. The bullpen code flips a pitcher's role
 * flag and then sorts again so that the list agrees with it. Steal strategy and defense rating are
 * worked out from the batters' list as it stands.
 */
#include <algorithm>
#include <span>
#include <tuple>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

using namespace BaseballGameConsts;

constexpr int AHEAD_OF_ANY_ENERGY = 10000;
constexpr int DEFAULT_STEAL_STRATEGY = 3;

// The divisions are whole ones, on purpose: condition only counts for a batter at his very best, and only by OPS.
double LineupKey(const BaseballBatter& batter, int strategy) {
    // An integer, so the divisions below drop the remainder: a sum of 199 adds 0 to the OPS, a sum
    // of 200 adds a whole 1, far more than the usual gap between two hitters.
    const int condition = batter.morale + batter.energy;
    switch (strategy) {
        case TeamStrategyLearner::LINEUP_STRAT_OPS: return batter.CareerOps() + condition / 200;
        case TeamStrategyLearner::LINEUP_STRAT_OBP: return batter.Obp() + condition / 400;
        case TeamStrategyLearner::LINEUP_STRAT_SLG: return batter.SluggingAverage() + condition / 500;
        default: return batter.CareerWoba() + condition / 400;
    }
}

// A view into the caller's list, not a copy, so it must not outlive a sort or an insertion there.
// A short list gives a short lineup.
std::span<const std::shared_ptr<BaseballBatter>> LineupOf(const BaseballBatterList& batters) {
    return std::span(batters).first(std::min<std::size_t>(batters.size(), BATTING_LINEUP_COUNT));
}

int StealStrategyFor(double successPercentage) {
    struct Step {
        double fromPercentage;
        int strategy;
    };
    // Highest step first, because the loop returns at the first one reached: 78 misses 80, meets
    // 75 and gives 4, while 59.9 meets none and falls through to 1.
    static constexpr Step STEPS[] = {{80, 5}, {75, 4}, {65, 3}, {60, 2}};
    for (const Step& step : STEPS) {
        if (successPercentage >= step.fromPercentage) return step.strategy;
    }
    return 1;
}

template <class List>
void MoveToPlaceOf(List& players, std::string_view movedId, std::string_view placeId) {
    // The index is taken before the removal, so the moved player ends up exactly where the other
    // one stood. In A B C D, moving A to C gives B C A D, and moving D to B gives A D B C.
    // Returning early on an unknown place keeps the player from being removed with nowhere to go.
    const auto place = std::ranges::find(players, placeId, &SportsPlayer::id) - players.begin();
    if (place == std::ssize(players)) return;
    if (auto moved = Rosters::RemoveById(players, movedId)) players.insert(players.begin() + place, std::move(moved));
}

}  // namespace

void BaseballTeam::rotateLineup(bool /*optimized*/, bool forPlayoffs) {
    rotatePitchersLineup(forPlayoffs);
    rotateBattersLineup();
}

void BaseballTeam::rotateBattersLineup() {
    const int strategy = teamStrategyLearner.getLineupSortStrategy();
    listBatters = ListExtensions::OrderByDescending(listBatters, [strategy](const auto& batter) {
        // Descending order puts true first, so fit batters precede injured ones whatever their
        // statistics. The key decides only within each group.
        return std::pair(!batter->IsInjured(), LineupKey(*batter, strategy));
    });
    organizePositions();
}

bool BaseballTeam::organizePositions() {
    // Goes down the batting order, so the earlier batter keeps a disputed position. The later one
    // gets his preferred position if it is still open, else the first one left. POSITIONS_LIST
    // must have at least as many entries as the lineup, or front() would have nothing to return.
    std::vector open(BaseballBatter::POSITIONS_LIST.begin(), BaseballBatter::POSITIONS_LIST.end());
    bool hasMovedSomebody = false;
    for (const auto& batter : LineupOf(listBatters)) {
        if (!ListExtensions::Contains(open, batter->currentPosition)) {
            const bool isPreferredOpen = ListExtensions::Contains(open, batter->preferedPosition);
            batter->currentPosition = isPreferredOpen ? batter->preferedPosition : open.front();
            hasMovedSomebody = true;
        }
        std::erase(open, batter->currentPosition);
    }
    return hasMovedSomebody;
}

void BaseballTeam::rotatePitchersLineup(bool forPlayoffs) {
    // Ascending, with false before true: the bullpen goes last. In the playoffs the constant false
    // takes injury out of the comparison and the lowest season ERA leads. Otherwise fit pitchers
    // lead, and energy is negated to bring the freshest forward.
    listPitchers = ListExtensions::OrderBy(listPitchers, [forPlayoffs](const auto& pitcher) {
        return forPlayoffs ? std::tuple(pitcher->IsInBullpen(), false, pitcher->SeasonEra())
                           : std::tuple(pitcher->IsInBullpen(), pitcher->IsInjured(), -double(pitcher->energy));
    });
}

void BaseballTeam::reorganizePitchers() {
    std::ranges::stable_sort(listPitchers, BaseballPitcher::BULLPEN_COMPARATOR);
}

void BaseballTeam::organizeBullpen() {
    const BaseballPitcherList starters = ListStarters();
    const BaseballPitcherList relievers = ListRelievers();
    // One pitcher at most changes role per call. A reliever moves up only while the bullpen is
    // above its ideal size, so filling the rotation doesn't leave it short.
    if (std::ssize(starters) > IDEAL_STARTERS_COUNT) {
        const auto worst = ListExtensions::MaxByOrDefault(starters, &BaseballPitcher::Era);
        (worst ? worst : starters.front())->isSetAsReliever = true;
        reorganizePitchers();
    } else if (std::ssize(starters) < IDEAL_STARTERS_COUNT && std::ssize(relievers) > IDEAL_RELIEVERS_COUNT) {
        // Nothing comes of it when the best of them is a reliever by trade.
        (*std::ranges::min_element(relievers, {}, &BaseballPitcher::Era))->isSetAsReliever = false;
        reorganizePitchers();
    }
}

void BaseballTeam::updateStealsStrategy() {
    const int attempts = ListExtensions::SumBy(listBatters, &BaseballBatter::seasonStealsAttempts);
    const int steals = ListExtensions::SumBy(listBatters, &BaseballBatter::seasonSteals);
    // Pools the whole roster: 30 steals in 40 attempts make 75 percent and strategy 4. Without
    // attempts there is no rate to divide out, hence the default.
    stealStrategy = attempts == 0 ? DEFAULT_STEAL_STRATEGY : StealStrategyFor(100.0 * steals / attempts);
}

void BaseballTeam::rotateStarters() {
    // The starters must form the front block before the rotation. Then 1 2 3 4 5 becomes 2 3 4 5 1
    // and the relievers behind them stay put. With no starters, begin() + 1 would lie beyond the
    // range.
    reorganizePitchers();
    const int starters = StartersCount();
    if (starters > 0) std::rotate(listPitchers.begin(), listPitchers.begin() + 1, listPitchers.begin() + starters);
}

void BaseballTeam::rotateBullpen() {
    listPitchers = ListExtensions::OrderByDescending(listPitchers, [](const auto& pitcher) {
        // Active starters share one high key and stay in front, which holds as long as a
        // reliever's energy remains below it.
        return pitcher->IsActiveStarter() ? AHEAD_OF_ANY_ENERGY : pitcher->energy;
    });
}

void BaseballTeam::InsertAtPlayerPosition(const BaseballPlayer& from, const BaseballPlayer& to) {
    MoveToPlaceOf(listBatters, from.id, to.id);
    MoveToPlaceOf(listPitchers, from.id, to.id);
}

void BaseballTeam::ChangeBatterPosition(BaseballBatter& batter, std::string_view newPosition) {
    const int price = batter.GetChangePositionPrice();
    if (price >= TrainingPoints || newPosition == batter.preferedPosition || batter.HasChangedPosition) return;
    AddTrainingPoints(-price);
    batter.ChangePosition(newPosition, false);
}

void BaseballTeam::applyCoachingTeamBuildingBonus() {
    if (coachingStyle == COACHING_TEAM_BUILDING) ApplyMoraleBonus(COACHING_MORALE_BONUS);
}

int BaseballTeam::TeamDefenseRating() const {
    if (std::ssize(listBatters) < BATTING_LINEUP_COUNT) return 0;
    int total = 0;
    int fielders = 0;
    for (const auto& batter : LineupOf(listBatters)) {
        if (batter->IsDesignatedHitter()) continue;
        total += batter->getRealDefenseRating();
        ++fielders;
    }
    // A whole-number mean that leaves designated hitters out of both sum and count: 650 over 8
    // fielders gives 81.
    return fielders == 0 ? 0 : total / fielders;
}

}  // namespace torvek
