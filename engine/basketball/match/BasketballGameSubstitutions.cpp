// Who leaves the floor and who comes on.

#include <array>
#include <ranges>
#include <stdexcept>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

using Lineup = std::array<BasketballPlayer*, BasketballTeam::STARTERS_COUNT>;

// The stamina below which a player is taken off.
struct Policy {
    int starter;
    int startingRookie;
    int benchRookie;
    int other;
    // In crunch time the first five of the roster go back on, whatever their stamina.
    bool closesWithStarters;
};

// By BasketballTeam::RotationStrategy. That forcing the starters rests them sooner than keeping them is meant.
constexpr std::array<Policy, 5> POLICIES{{
    {20, 20, 20, 20, false},  // Classic
    {40, 40, 40, 40, false},  // MakeBenchPlay
    {20, 10, 10, 20, false},  // MakeRookiesPlay
    {1, 1, 20, 20, true},     // KeepStarters
    {10, 10, 20, 20, true},   // ForceKeepStarters
}};

// The order of ListPlayers alone decides who is a starter. The view reads the team's own list, so
// it must not outlive the team.
auto StartersOf(const BasketballTeam& team) {
    return team.ListPlayers | std::views::take(BasketballTeam::STARTERS_COUNT);
}

// The limit itself still counts as rested. Under KeepStarters a starter with 15 stays on, as 15 is
// not below 1, while a man from the bench with 15 goes off, as he is judged by 20.
bool IsTired(const BasketballPlayer& player, const BasketballTeam& team, const Policy& policy) {
    const int asStarter = player.IsRookie() ? policy.startingRookie : policy.starter;
    const int fromBench = player.IsRookie() ? policy.benchRookie : policy.other;
    const auto isHim = [&player](const auto& starter) { return IsSamePlayer(*starter, player); };
    // When both limits are equal the answer is the same either way, so the roster is not searched.
    const bool isKeptLonger = asStarter != fromBench && std::ranges::any_of(StartersOf(team), isHim);
    return player.GameEnergy < (isKeptLonger ? asStarter : fromBench);
}

// The slot's own position first, then stamina, then rating.
bool IsBetterReplacement(const BasketballPlayer& player, const BasketballPlayer& best, int slot) {
    // For slot 2, a man of position 2 with stamina 30 beats one of position 4 with stamina 90.
    // Stamina and rating count only when both or neither have the position.
    if ((player.Position == slot) != (best.Position == slot)) return player.Position == slot;
    if (player.GameEnergy != best.GameEnergy) return player.GameEnergy > best.GameEnergy;
    return player.GetPlayerRating() > best.GetPlayerRating();
}

// Null when the whole bench has already been sent on.
BasketballPlayer* FindReplacement(const std::vector<BasketballPlayer*>& bench, const Lineup& chosen, int slot) {
    BasketballPlayer* best = nullptr;
    for (BasketballPlayer* player : bench) {
        // Those already picked for earlier slots are passed over, or one man could fill two
        // places.
        if (ListExtensions::Contains(chosen, player)) continue;
        if (!best || IsBetterReplacement(*player, *best, slot)) best = player;
    }
    return best;
}

// Changes nothing and says so when the bench is too short for all who are tired.
bool TryToRestTired(BasketballPlayerList& floor, const std::vector<BasketballPlayer*>& bench,
                    const BasketballTeam& team, const Policy& policy) {
    // All replacements are picked before the floor is touched, so giving up halfway leaves the
    // lineup as it was. An empty slot here means that its player stays on.
    Lineup comingOn{};
    for (int slot = 0; slot < BasketballTeam::STARTERS_COUNT; ++slot) {
        if (!IsTired(*floor.at(slot), team, policy)) continue;
        comingOn[slot] = FindReplacement(bench, comingOn, slot);
        if (!comingOn[slot]) return false;
    }
    for (int slot = 0; slot < BasketballTeam::STARTERS_COUNT; ++slot) {
        if (!comingOn[slot]) continue;
        // The first on the roster with his id, as he is one of them.
        const auto isHim = [&](const auto& player) { return IsSamePlayer(*player, *comingOn[slot]); };
        // The bench holds plain pointers, while the floor needs the roster's own shared ones.
        const auto found = std::ranges::find_if(team.ListPlayers, isHim);
        floor[slot] = found == team.ListPlayers.end() ? nullptr : *found;
    }
    return true;
}

}  // namespace

void BasketballGame::ReplaceTiredPlayers(bool checkCoachTeamTimeout) {
    if (IsBlacktopGame) return;

    // Shortly after a manual timeout the coach's five are left alone. The other side is still
    // substituted.
    const bool keepsCoachFive = checkCoachTeamTimeout && secondsSinceLastManualTimeout < MIN_TIME_FOR_TIMEOUT_PLAYERS;
    for (const GameTurn side : BOTH_SIDES) {
        // Comes first because Substitute picks from the bench, which has to match the present
        // floor.
        RefreshLineup(side);
        if (!keepsCoachFive || !IsCoachSide(side)) Substitute(side);
    }
}

// Unlike the overload above, this one looks at neither the timeout nor the kind of game. The check
// for manual substitutions in Substitute still holds.
const BasketballPlayerList& BasketballGame::ReplaceTiredPlayers(const BasketballTeam& team) {
    const GameTurn side = SideOf(team);
    RefreshLineup(side);
    Substitute(side);
    return FloorOf(side);
}

void BasketballGame::Substitute(GameTurn side) {
    if (HasManualSubsEnabled && IsCoachSide(side)) return;

    const BasketballTeam& team = *TeamOf(side);
    const Policy& policy = POLICIES.at(static_cast<std::size_t>(team.GetRotationStrategyForQuarter(CurrentQuarter)));
    const bool isClosing = policy.closesWithStarters && IsCrunchTime();
    // The starters return in two cases: at a close finish under a policy that asks for it, and
    // when the bench runs out. With three tired and two on the bench, the third finds nobody, so
    // the first five of the roster come back, tired or not.
    if (isClosing || !TryToRestTired(FloorOf(side), IndexOf(side).Bench(), team, policy)) {
        std::ranges::copy(StartersOf(team), FloorOf(side).begin());
    }
    RefreshLineup(side);
}

void BasketballGame::SwapPlayers(const BasketballTeam& team, const BasketballPlayer& player,
                                 const BasketballPlayer& replacement) {
    // Everything is looked up and checked before the floor changes, so a refused swap leaves it
    // intact. The one leaving must be on the floor, and the other on the team but not yet on the
    // floor, which also rules out swapping a player for himself.
    const GameTurn side = SideOf(team);
    RefreshLineup(side);

    BasketballPlayerList& floor = FloorOf(side);
    const auto leaving = std::ranges::find(floor, player.id, &BasketballPlayer::id);
    auto comingOn = TeamOf(side)->getPlayerById(replacement.id);
    if (leaving == floor.end() || !comingOn || Rosters::Contains(floor, replacement.id)) {
        throw std::invalid_argument(replacement.name + " cannot come on for " + player.name);
    }
    *leaving = std::move(comingOn);
}

}  // namespace torvek
