#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/model/Lists.h"

namespace torvek {

class DraftClass;
class IPersonaEngine;
class Season;

// The rules of the draft that all sports share. A sport adds how a computer team chooses.
class CommonDraftEngine {
public:
    virtual ~CommonDraftEngine() = default;

    // Null when the class is empty.
    virtual std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, IPersonaEngine& personaEngine,
                                                              const SportsTeam& team) = 0;

    // By draft position once that is set; until then the worst record first.
    static TeamList GetSortedTeamsForDraft(const Season& season, const TeamList& listTeams);

    template <class Team>
    static std::vector<std::shared_ptr<Team>> GetSortedTeamsForDraft(
        const Season& season, const std::vector<std::shared_ptr<Team>>& listTeams) {
        return AllAs<Team>(GetSortedTeamsForDraft(season, ToTeamList(listTeams)));
    }

    // Whether a stored class can hold this year's draft: a prospect for every pick, none of whom plays in the league.
    // A class whose prospects already play was left behind by a process killed at the end of a draft.
    static bool CanHoldDraft(const DraftClass& draftClass, const Season& season);

    // Credits the college of a prospect whom the coach has drafted.
    static void AddUniversityDraftedPlayer(const SportsPlayer& player);

    // A pick of a finished draft. A pass has no player.
    struct FinishedPick {
        std::shared_ptr<SportsTeam> team;
        std::shared_ptr<SportsPlayer> player;
        int round = 1;  // from 1
    };

    // The drafted prospect's rookie deal with the team that picked him; he joins its roster.
    static void SignDraftedPlayer(const FinishedPick& pick, bool reorganizePitchingStaff);

    // Credits the colleges of the coach's picks, ranks the programs anew and saves them.
    static void CreditColleges(const std::vector<FinishedPick>& picks, const std::string& coachTeamId);

    // Mails every team's grade for its picks. A team that had no pick is not ranked; equal points keep the order of
    // the first picks.
    static void SendDraftRankings(const std::vector<FinishedPick>& picks, const DraftClass& draftClass,
                                  const std::string& coachTeamId);

    // A sport's own picks, which name their team, player and round (from 1) likewise.
    template <class Pick>
    static std::vector<FinishedPick> ToFinishedPicks(const std::vector<Pick>& picks) {
        std::vector<FinishedPick> finished;
        finished.reserve(picks.size());
        for (const Pick& pick : picks) finished.push_back({pick.team, pick.player, pick.round});
        return finished;
    }

protected:
    // The first prospect, not the best, who plays where the team needs one most; failing that, anyone.
    static std::shared_ptr<SportsPlayer> FirstProspectByNeed(const DraftClass& draftClass, const SportsTeam& team);
};

}  // namespace torvek
