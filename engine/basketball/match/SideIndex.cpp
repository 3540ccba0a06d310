/*
 * Keeps what a game looks up about one side and works it out again only when its source has
 * changed. RefreshLineup compares the roster and the floor with those it remembers, then rebuilds
 * the bench, the roster numbers and the rankings; RefreshStrategies does the same for the bonuses.
 * The box scores belong to the caller, and only places in them are remembered here, by roster
 * number, so both refreshes have to come before the questions that depend on them.
 */
#include "engine/basketball/match/SideIndex.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/util/Require.h"

namespace torvek {
namespace {

std::size_t FindOrAdd(BoxScores& boxScores, const std::string& playerId, bool isStreetGame) {
    // An existing entry is left as it is, so the mode is set only on a new one. The result is its
    // place in the map, from 0.
    auto [entry, isNew] = boxScores.try_emplace(playerId);
    if (isNew) entry.value().IsBlacktopMode = isStreetGame;
    return static_cast<std::size_t>(entry - boxScores.begin());
}

StrategyBonuses BonusesOf(const BasketballGameStrategies& catalogue, int mainId, int secondaryId, bool isOffense) {
    return {Require(catalogue.GetStrategyById(mainId, isOffense), "main strategy"),
            Require(catalogue.GetStrategyById(secondaryId, isOffense), "secondary strategy")};
}

}  // namespace

void SideIndex::RefreshLineup(const BasketballTeam& team, const BasketballPlayerList& playersOnFloor) {
    if (playersOnFloor.size() != floor.size()) {
        throw std::invalid_argument(team.ToString() + " cannot put five players on the floor");
    }
    // Compares the pointers in their order, so a trade or a mere reordering counts as a new
    // roster. The remembered places go by roster number and have to be forgotten then.
    const bool isSameRoster = roster == team.ListPlayers;
    if (isSameRoster && IsSameFloor(playersOnFloor)) return;

    // The rest belongs to the old bench. Settled after the change, it would go to the man who has
    // just left the floor and miss the one who has come on.
    SettleRest();
    for (std::size_t slot = 0; slot < floor.size(); ++slot) floor[slot] = &Require(playersOnFloor[slot], "player");
    if (!isSameRoster) {
        roster = team.ListPlayers;
        boxScorePlaces.assign(roster.size(), UNKNOWN_PLACE);
        bench.reserve(roster.size());
    }
    bench.clear();
    for (const auto& player : roster) {
        const BasketballPlayer& candidate = Require(player, "player");
        const auto isHim = [&candidate](const BasketballPlayer* onFloor) { return IsSamePlayer(*onFloor, candidate); };
        // Compared by id, so a player whose copy is on the floor does not also sit on the bench.
        if (std::ranges::none_of(floor, isHim)) bench.push_back(player.get());
    }
    for (std::size_t slot = 0; slot < floor.size(); ++slot) floorNumbers[slot] = NumberOf(*floor[slot]);
    RefreshRanking();
}

void SideIndex::SettleRest() {
    if (owedRest == 0) return;
    for (BasketballPlayer* player : bench) player->RegenGameEnergy(owedRest);
    owedRest = 0;
}

void SideIndex::RefreshRanking() {
    passers.Rank(floor, &BasketballPlayer::BaseAssistsPerGame);
    offenseRebounders.Rank(floor, &BasketballPlayer::BaseOffenseReboundsPerGame);
    defenseRebounders.Rank(floor, &BasketballPlayer::BaseDefenseReboundsPerGame);
}

std::size_t SideIndex::NumberOf(const BasketballPlayer& player) const {
    // Going through the whole roster is faster than stopping at a place that cannot be predicted.
    std::size_t number = 0;
    // The comparison counts as 1 or 0: the player at index 3 yields 4 there and 0 everywhere else,
    // so the maximum is 4. It stays 0 for someone not on the roster.
    for (std::size_t i = 0; i < roster.size(); ++i) number = std::max(number, (i + 1) * (roster[i].get() == &player));
    return number;
}

bool SideIndex::IsSameFloor(const BasketballPlayerList& playersOnFloor) const {
    // A null never matches, which sends RefreshLineup on to its own check of each player.
    return std::ranges::equal(floor, playersOnFloor,
                              [](const auto* known, const auto& player) { return player && known == player.get(); });
}

void SideIndex::RefreshStrategies(const BasketballTeam& team,
                                  const std::shared_ptr<const BasketballGameStrategies>& current) {
    const BasketballGameStrategies& strategies = Require(current, "strategy catalogue");
    const std::array ids{team.MainOffenseStrategy, team.SecondaryOffenseStrategy, team.MainDefenseStrategy,
                         team.SecondaryDefenseStrategy};
    // The catalogue is null at first and `current` is not, so the first call gets past this even
    // when all four ids are 0.
    if (ids == strategyIds && current == catalogue) return;

    offense = BonusesOf(strategies, team.MainOffenseStrategy, team.SecondaryOffenseStrategy, true);
    defense = BonusesOf(strategies, team.MainDefenseStrategy, team.SecondaryDefenseStrategy, false);
    // Remembered only once both sides are worked out: if a strategy is missing, the next call
    // tries again.
    strategyIds = ids;
    catalogue = current;
}

BasketGameStats& SideIndex::StatsOf(const BasketballPlayer& player, BoxScores& boxScores, bool isStreetGame) {
    // Nearly every question is about one of the five on the floor.
    std::size_t number = 0;  // from 1
    for (std::size_t slot = 0; slot < floor.size(); ++slot) {
        number = std::max(number, floorNumbers[slot] * (floor[slot] == &player));
    }
    if (number == 0) number = NumberOf(player);
    return StatsOfNumber(number, player, boxScores, isStreetGame);
}

BasketGameStats& SideIndex::StatsAt(int slot, BoxScores& boxScores, bool isStreetGame) {
    const auto place = static_cast<std::size_t>(slot);
    return StatsOfNumber(floorNumbers.at(place), *floor.at(place), boxScores, isStreetGame);
}

BasketGameStats& SideIndex::StatsOfNumber(std::size_t number, const BasketballPlayer& player, BoxScores& boxScores,
                                          bool isStreetGame) {
    std::size_t unremembered = UNKNOWN_PLACE;
    // Someone not on the roster has no place to remember and is looked up by id each time.
    std::size_t& place = number == 0 ? unremembered : boxScorePlaces[number - 1];
    // UNKNOWN_PLACE is the largest value, so one test covers both a place never looked up and one
    // beyond a map that has been emptied. A place within the size is used without comparing ids,
    // so entries must not change their order while the roster stays the same.
    if (place >= boxScores.size()) place = FindOrAdd(boxScores, player.id, isStreetGame);
    return boxScores.nth(place).value();
}

}  // namespace torvek
