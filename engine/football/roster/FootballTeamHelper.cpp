/*
 * Rebuilds a team's roster in the order that squad selection relies on. organizeTeam sorts the
 * players by rating, and three steps then append offense, defense and special team to a new list
 * through AppendSquad. The team keeps its old list until the new one is complete.
 */
#include "engine/football/roster/FootballTeamHelper.h"

#include <span>
#include <utility>

#include "engine/core/util/ListExtensions.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek::FootballTeamHelper {
namespace {

// A number of starting slots for one position; the order of the entries in a table is the order of
// the starters in the roster.
struct Starters {
    int position;
    int count;
};

// The counts add up to eleven, as they do for the defense, so a cut to PLAYERS_PER_SQUAD yields
// just the starters when all slots are filled.
constexpr Starters OFFENSE[] = {
    {FootballPlayer::POSITION_QUATERBACK, 1},    {FootballPlayer::POSITION_HALFBACK, 1},
    {FootballPlayer::POSITION_FULLBACK, 1},      {FootballPlayer::POSITION_CENTER, 1},
    {FootballPlayer::POSITION_GUARD, 2},         {FootballPlayer::POSITION_TACKLE, 2},
    {FootballPlayer::POSITION_WIDE_RECEIVER, 2}, {FootballPlayer::POSITION_TIGHT_END, 1},
};
constexpr Starters DEFENSE[] = {
    {FootballPlayer::POSITION_DEFENSIVE_END, 2}, {FootballPlayer::POSITION_DEFENSIVE_TACLE, 2},
    {FootballPlayer::POSITION_LINEBACKER, 3},    {FootballPlayer::POSITION_CORNER_BACK, 2},
    {FootballPlayer::POSITION_SAFETY, 2},
};
constexpr Starters SPECIAL_TEAM[] = {
    {FootballPlayer::POSITION_KICKER, 1},
    {FootballPlayer::POSITION_KICKOFF_RETURNER, 1},
};

// `candidates` come best first. A slot that nobody can fill is left out, so those behind it move up.
void AppendSquad(FootballPlayerList& roster, FootballPlayerList candidates, std::span<const Starters> formation) {
    // The entry is copied, so counting open down leaves the constant table alone.
    for (auto [position, open] : formation) {
        for (auto& player : candidates) {
            // Players already taken are null, so that test has to come before the position is
            // read.
            if (open == 0 || !player || player->playerPosition != position) continue;
            // Leaves null in the candidate's place, which keeps him from being added again as a
            // reserve. With quarterbacks of 90 and 85, the first starts and the second waits for
            // the loop below.
            roster.push_back(std::exchange(player, nullptr));
            --open;
        }
    }
    for (auto& reserve : candidates) {
        if (reserve) roster.push_back(std::move(reserve));
    }
}

}  // namespace

void organizeTeam(FootballTeam& team) {
    const FootballPlayerList rated =
        ListExtensions::OrderByDescending(team.listPlayers, &FootballPlayer::GetPlayerRating);

    FootballPlayerList roster;
    roster.reserve(rated.size());
    // Each player must belong to exactly one squad: one who matched none would drop off the
    // roster, and one who matched two would be listed twice.
    reorganizeOffense(roster, rated);
    organizeDefenseTeam(roster, rated);
    organizeSpecialTeam(roster, rated);
    team.onTeamOrganized(std::move(roster));
}

void reorganizeOffense(FootballPlayerList& roster, const FootballPlayerList& rated) {
    // Where returns a separate list, so the places that AppendSquad empties are not those in
    // rated, which the next steps still need.
    AppendSquad(roster, ListExtensions::Where(rated, &FootballPlayer::isOffensive), OFFENSE);
}

void organizeDefenseTeam(FootballPlayerList& roster, const FootballPlayerList& rated) {
    AppendSquad(roster, ListExtensions::Where(rated, &FootballPlayer::isDefensive), DEFENSE);
}

void organizeSpecialTeam(FootballPlayerList& roster, const FootballPlayerList& rated) {
    AppendSquad(roster, ListExtensions::Where(rated, &FootballPlayer::isInSpecialTeam), SPECIAL_TEAM);
}

}  // namespace torvek::FootballTeamHelper
