/*
 * Makes a computer team's pick by passing class and team to the inherited search by need; the
 * persona engine has no say.
 */
#include "engine/football/draft/FootballDraftEngine.h"

namespace torvek {

std::shared_ptr<SportsPlayer> FootballDraftEngine::ChoosePlayerToDraft(DraftClass& draftClass,
                                                                       IPersonaEngine& /*personaEngine*/,
                                                                       const SportsTeam& team) {
    return FirstProspectByNeed(draftClass, team);
}

}  // namespace torvek
