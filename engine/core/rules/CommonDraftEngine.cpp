/*
 * Orders the teams for the draft, tells whether a stored class can still be drafted from, credits
 * a drafted player's college and finds a prospect by a team's needs. The functions hold no state
 * of their own: they work on the season and class passed in, except for the college credit, which
 * goes to the directory wired into DataContainer.
 */
#include "engine/core/rules/CommonDraftEngine.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/model/DraftClass.h"
#include "engine/core/model/IUniversityDirectory.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/SportsTeamStats.h"
#include "engine/core/model/UniversityData.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"

namespace torvek {

TeamList CommonDraftEngine::GetSortedTeamsForDraft(const Season& season, const TeamList& listTeams) {
    // The first team speaks for the whole list, so the draft order must be set for all teams or
    // for none.
    const bool isOrderSet = !listTeams.empty() && listTeams.front()->draftOrder >= 0;
    if (isOrderSet) return ListExtensions::OrderBy(listTeams, &SportsTeam::draftOrder);
    return ListExtensions::OrderBy(listTeams, [&season](const auto& team) {
        return Require(season.getTeamStatsById(team->id), "standings record").percentage();
    });
}

bool CommonDraftEngine::CanHoldDraft(const DraftClass& draftClass, const Season& season) {
    const PlayerList prospects = draftClass.Prospects();
    const auto isSigned = [&season](const auto& prospect) { return season.GetPlayerTeamById(prospect->id) != nullptr; };
    // With 2 rounds and 30 teams, 60 prospects are enough and 59 are not.
    return std::ssize(prospects) >= season.DraftRoundsNumber() * std::ssize(season.Teams()) &&
           std::ranges::none_of(prospects, isSigned);
}

// Changes the college's record but does not save it; CreditColleges does that after the last pick.
// A player whose college is not in the directory earns no credit.
void CommonDraftEngine::AddUniversityDraftedPlayer(const SportsPlayer& player) {
    IUniversityDirectory& directory =
        Require(DataContainer::Instance().Wiring.universityDirectory, "university directory");
    const auto universities = directory.GetListUniversities();
    const auto university = std::ranges::find(universities, player.universityId, &UniversityData::Id);
    if (university == universities.end()) return;

    // A rating of 80 earns between 60 and 100 points, with the fraction cut off.
    const double acclaim = RandomExtension::NextDouble(0.75, 1.25);
    (*university)->AddRankingPoints(static_cast<int>(player.GetPlayerRating() * acclaim));
    ++(*university)->DraftedPlayers;
}

std::shared_ptr<SportsPlayer> CommonDraftEngine::FirstProspectByNeed(const DraftClass& draftClass,
                                                                     const SportsTeam& team) {
    const PlayerList prospects = draftClass.Prospects();
    // Needs are the outer loop, so a prospect for the most urgent need wins over one who stands
    // earlier in the class but fills a lesser need.
    for (const TeamNeed& need : team.NeedsByUrgency()) {
        for (const auto& prospect : prospects) {
            if (prospect->isPlayingAtPosition(need.position)) return prospect;
        }
    }
    return ListExtensions::Sample(prospects);
}

}  // namespace torvek
