/*
 * Orders the roster into a lineup and picks the game plan. OrganizePositions sorts the players by
 * position and rating, takes a starter for each slot, puts the rest behind them and may then
 * promote one star from the bench. The result is nothing but the order of ListPlayers, which other
 * methods read as starters first. ChangeStrategy builds the main offense around a star if there is
 * one and draws the other strategies at random.
 */
#include <cstdlib>
#include <utility>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

constexpr int BENCH_STAR_ABOVE_RATING = 90;
constexpr int FRANCHISE_PLAYER_RATING = 90;

// The catalogue's offenses that are built around one kind of player.
constexpr int OFFENSE_FOR_BIG_MEN = 4;
constexpr int OFFENSE_FOR_GUARDS = 6;
constexpr int OFFENSE_FOR_SMALL_FORWARD = 7;

// Takes the first player of that position off the list, else the first of a neighbouring one; null without either.
std::shared_ptr<BasketballPlayer> TakeStarter(BasketballPlayerList& candidates, int slot) {
    // The whole list is searched for an exact match before a neighbour is considered. Without
    // anyone at position 2, slot 2 gets the first left at 1 or 3; as the list is sorted by
    // position, a player at 1 goes before a better one at 3.
    for (const int distance : {0, 1}) {
        const auto found = std::ranges::find_if(
            candidates, [&](const auto& player) { return std::abs(player->Position - slot) == distance; });
        if (found == candidates.end()) continue;
        auto starter = std::move(*found);
        // Moving out of the list leaves a null behind, so the entry is erased at once. Erasing
        // also keeps the order of the others, which the next slots depend on.
        candidates.erase(found);
        return starter;
    }
    return nullptr;
}

// A star who is second at his position may start one position smaller. Only the first such star is tried.
void PromoteBenchStar(BasketballPlayerList& lineup, std::ptrdiff_t starterCount) {
    const auto star = std::find_if(lineup.begin() + starterCount, lineup.end(), [](const auto& player) {
        return player->GetPlayerRating() > BENCH_STAR_ABOVE_RATING;
    });
    if (star == lineup.end()) return;

    const int slot = (*star)->Position - 1;
    // A star at position 0 has no smaller position to move to, and a short roster may have no such
    // slot.
    if (slot < 0 || slot >= std::ssize(lineup)) return;
    // A star of 94 at position 3 replaces an 88 in slot 2, who takes over his place on the bench.
    // On equal ratings the starter stays.
    if (lineup[slot]->GetPlayerRating() < (*star)->GetPlayerRating()) std::swap(lineup[slot], *star);
}

int OffenseBuiltAround(const BasketballPlayer& star) {
    if (star.IsGuard()) return OFFENSE_FOR_GUARDS;
    return star.IsBigMan() ? OFFENSE_FOR_BIG_MEN : OFFENSE_FOR_SMALL_FORWARD;
}

}  // namespace

void BasketballTeam::OrganizePositions() {
    // The negated rating puts the best first within each position. Sorting yields a separate list,
    // so ListPlayers is untouched until the finished lineup replaces it.
    BasketballPlayerList bench = ListExtensions::OrderBy(
        ListPlayers, [](const auto& player) { return std::pair(player->Position, -player->GetPlayerRating()); });

    BasketballPlayerList lineup;
    lineup.reserve(bench.size());
    for (int slot = 0; slot < STARTERS_COUNT; ++slot) {
        // A slot that nobody can fill is left out and later starters move up, so there may be
        // fewer than five. That is why the starters are counted before the bench is appended.
        if (auto starter = TakeStarter(bench, slot)) lineup.push_back(std::move(starter));
    }
    const std::ptrdiff_t starterCount = std::ssize(lineup);
    std::ranges::move(bench, std::back_inserter(lineup));
    PromoteBenchStar(lineup, starterCount);
    ListPlayers = std::move(lineup);
}

void BasketballTeam::SwapPlayers(const BasketballPlayer& playerToReplace, const BasketballPlayer& replacementPlayer) {
    // The swap lives only in the order of the list, so the next OrganizePositions overrides it.
    Rosters::Swap(ListPlayers, playerToReplace.id, replacementPlayer.id);
}

void BasketballTeam::ChangeStrategy() {
    const auto best = getBestPlayer();
    // An empty roster has no best player. A rating of exactly 90 is enough here, while a bench
    // star needs more than 90.
    const bool hasStar = best && best->GetPlayerRating() >= FRANCHISE_PLAYER_RATING;
    MainOffenseStrategy = hasStar ? OffenseBuiltAround(*best) : RandomExtension::NextInt(1, OFFENSE_STRATEGY_COUNT);
    DrawSupportingStrategies();
}

void BasketballTeam::DrawSupportingStrategies() {
    SecondaryOffenseStrategy = RandomExtension::NextInt(1, OFFENSE_STRATEGY_COUNT);
    MainDefenseStrategy = RandomExtension::NextInt(1, DEFENSE_STRATEGY_COUNT);
    SecondaryDefenseStrategy = RandomExtension::NextInt(1, DEFENSE_STRATEGY_COUNT);
}

BasketballTeam::RotationStrategy BasketballTeam::GetRotationStrategyForQuarter(int quarter) const {
    switch (quarter) {
        case 2: return SecondQuarterRotationStrategy;
        case 3: return ThirdQuarterRotationStrategy;
        case 4: return FourthQuarterRotationStrategy;
        default: return FirstQuarterRotationStrategy;
    }
}

}  // namespace torvek
