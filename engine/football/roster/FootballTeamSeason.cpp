/*
 * Handles what happens to a team around a season: its needs, contract extensions, morale bonus,
 * yearly update and retirements. Extensions and retirements are passed on to TeamContracts and
 * Rosters, while needs and the yearly reset are worked out here from the roster.
 */
#include <algorithm>

#include "engine/core/league/TeamContracts.h"
#include "engine/core/model/Rosters.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek {
namespace {

constexpr double RATING_WANTED_PER_POSITION = 200;
constexpr double RATING_WANTED_PER_SPECIALIST = 140;
constexpr double MAX_NEED = 2.5;
constexpr int TEAM_BUILDING_MORALE = 5;

}  // namespace

// Adds up the ratings at each position and compares them with a wanted total. Two players of 80
// and 70 leave 200 - 150 = 50, a need of 0.5, and three of 80 give -0.4, as there is no lower
// limit.
std::vector<TeamNeed> FootballTeam::listTeamNeeds() const {
    OrderedMap<int, double> lackingRating;
    for (const auto& player : listPlayers) {
        const double wanted = player->isInSpecialTeam() ? RATING_WANTED_PER_SPECIALIST : RATING_WANTED_PER_POSITION;
        // The wanted total goes in with the first player at a position; later ones find the entry
        // and subtract from what is left.
        lackingRating.try_emplace(player->playerPosition, wanted).first.value() -= player->GetPlayerRating();
    }

    std::vector<TeamNeed> needs;
    for (const auto& [position, lacking] : lackingRating) {
        needs.push_back({std::to_string(position), std::min(MAX_NEED, lacking / 100)});
    }
    return needs;
}

bool FootballTeam::isPlayerWorthyOfExtension(const FootballPlayer& player) const {
    return TeamContracts::IsWorthyOfExtension(player);
}

void FootballTeam::offersExtensionToBestPlayers() {
    TeamContracts::OfferExtensions(*this, TeamContracts::Salary::Exact);
}

void FootballTeam::sendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    TeamContracts::AskForExtensions(*this, postmanEngine);
}

void FootballTeam::ApplyCoachingTeamBuildingBonus() {
    if (coachingStyle == COACHING_TEAM_BUILDING) ApplyMoraleBonus(TEAM_BUILDING_MORALE);
}

void FootballTeam::upgradeTeamAfterSeason(bool shouldChangeStrategy, bool isPreseason) {
    // Players are updated first, so reinitElo runs on the roster as it stands after the season.
    for (const auto& player : listPlayers) player->UpdatePlayerAfterSeason(isPreseason);
    reinitElo();
    if (shouldChangeStrategy) {
        // Old lessons are dropped together with the old preferences; without a change of strategy
        // both carry over.
        if (StrategyLearner) StrategyLearner->Reset();
        DrawCoachingPreferences();
    }
    // The point totals start again whichever flags were passed.
    PointsScored = 0;
    PointsAllowed = 0;
}

FootballPlayerList FootballTeam::RetireOldPlayers(bool isPlayerTeam) {
    // The roster itself is handed over and shortened in place.
    return Rosters::RetireOld(listPlayers, isPlayerTeam);
}

}  // namespace torvek
