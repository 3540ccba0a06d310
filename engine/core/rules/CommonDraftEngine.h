#pragma once

#include <memory>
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

    // Credits the college of a prospect whom the coach has drafted.
    static void AddUniversityDraftedPlayer(const SportsPlayer& player);

protected:
    // The first prospect, not the best, who plays where the team needs one most; failing that, anyone.
    static std::shared_ptr<SportsPlayer> FirstProspectByNeed(const DraftClass& draftClass, const SportsTeam& team);
};

}  // namespace torvek
