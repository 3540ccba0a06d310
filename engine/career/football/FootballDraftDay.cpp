/*
 * Holds the whole football draft in one call: the picks are chosen first, then signed, saved and
 * reported. HoldRounds works on a separate list of undrafted players and returns the picks, which
 * RunDraft uses for the signings, the college credits and the rankings. The order of the writes
 * matters, because the season's save is what makes the draft final.
 */
#include "engine/career/football/FootballDraftDay.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/rules/DraftClassOfYear.h"
#include "engine/core/util/Require.h"
#include "engine/football/draft/FootballDraftClass.h"
#include "engine/football/draft/FootballDraftEngine.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"
#include "platform/Log.h"

namespace torvek::FootballDraftDay {
namespace {

using Pick = CommonDraftEngine::FinishedPick;

std::vector<Pick> HoldRounds(const FootballSeason& season, FootballDraftClass& undrafted) {
    // The order is worked out once, before the first pick, and is the same in each round. With 30
    // teams, the second round therefore starts at index 30 of the picks, with the team that chose
    // first.
    const FootballTeamList order = CommonDraftEngine::GetSortedTeamsForDraft(season, season.listTeams);
    IPersonaEngine& personaEngine = DataContainer::Instance().GetPersonaEngine();
    std::vector<Pick> picks;
    for (int round = 1; round <= season.DraftRoundsNumber(); ++round) {
        for (const auto& team : order) {
            auto prospect =
                As<FootballPlayer>(FootballDraftEngine().ChoosePlayerToDraft(undrafted, personaEngine, *team));
            // Removed at once, so that the next team cannot choose him again.
            if (prospect) Rosters::RemoveById(undrafted.ListPlayers, prospect->id);
            Logger::Log(prospect ? prospect->name + " is drafted by " + team->city : team->city + " passes");
            // A pass is recorded too, with an empty player, so readers of the list must test for
            // it. The prospect is moved away here, so this has to stay the last use of him.
            picks.push_back({team, std::move(prospect), round});
        }
    }
    return picks;
}

}  // namespace

void RunDraft(FootballSeason& season) {
    if (!season.isDraftOpen()) return;

    const auto draftClass = DraftClassOfYear<FootballDraftClass>(season);
    FootballDraftClass undrafted;
    // Picks are removed from this list only; the list in draftClass stays whole for the rankings
    // at the end.
    undrafted.ListPlayers = draftClass->ListPlayers;
    const std::vector<Pick> picks = HoldRounds(season, undrafted);
    for (const Pick& pick : picks) {
        if (pick.player) CommonDraftEngine::SignDraftedPlayer(pick, true);
    }
    // Set before the save, so that the flag and the signings reach the disk in the same write.
    season.setHasDraftedPlayers(true);

    // This one write holds every signing. Killed before it, the draft is held again; killed after it, the next visit
    // finds the class used up.
    FootballDataContainer::Instance().SaveSeason(false);
    DataContainer& store = DataContainer::Instance();
    // This clears the stored class; draftClass still holds it for SendDraftRankings below.
    store.SaveDraftClass(nullptr);

    const std::string coachTeamId = store.getPlayerTeamId();
    CommonDraftEngine::CreditColleges(picks, coachTeamId);
    Require(store.GetPlayer(), "coach profile").OnDraftEnd();
    // Saved after OnDraftEnd, so that what it changed in the profile is kept.
    store.SavePlayer();
    CommonDraftEngine::SendDraftRankings(picks, *draftClass, coachTeamId);
}

}  // namespace torvek::FootballDraftDay
