// The votes of the regular season.
#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/football/awards/FootballAwarder.h"
#include "engine/football/season/FootballSeason.h"

namespace torvek {
namespace {

using namespace FootballGameConsts;

constexpr int WEEKS_PER_MONTH = 4;

// Drops the blank entries and keeps the others in order, so positions in the result can differ
// from those in the source: of "A", "", "B", the last moves from index 2 to index 1.
std::vector<std::string> NonEmpty(const std::vector<std::string>& texts) {
    std::vector<std::string> kept;
    std::ranges::copy_if(texts, std::back_inserter(kept), [](const std::string& text) { return !text.empty(); });
    return kept;
}

}  // namespace

// Runs on the day that begins, once the day before is over.
void FootballSeason::manageAwardsForPlayers(const IStringProvider& context, IKelvarEngine& kelvarEngine,
                                            IPostmanEngine& postmanEngine, const std::string& playerTeamId) {
    const int day = currentDay;
    // Day 0 has no finished day before it, so there is nothing to vote on yet.
    if (isInPlayoffs() || isPreseason || isOffseason || day <= 0) return;

    IPersonaEngine& personaEngine = DataContainer::Instance().GetPersonaEngine();
    if (day <= POSITION_YEAR_DAY) {
        // Each league day stands for a week. Days 1, 2 and 3 choose players of the week, day 4
        // chooses the player of the month in their place, and day 5 returns to the week.
        if (day % WEEKS_PER_MONTH != 0) {
            FootballAwarder::voteForPlayersOfWeek(*this, personaEngine, playerTeamId, postmanEngine);
        } else {
            FootballAwarder::voteForPlayerOfMonth(*this, personaEngine, playerTeamId, postmanEngine);
        }
        if (day == ALL_STAR_DAY) {
            FootballAwarder::voteForAllStarPlayers(*this, personaEngine, kelvarEngine, postmanEngine, playerTeamId);
        }
    }
    if (day == POSITION_YEAR_DAY) {
        // Both lists are filtered separately, so an acronym and its full name stay paired only if
        // the two resources have their blanks at the same indexes.
        FootballAwarder::VoteForPositionsOfTheYear(*this, NonEmpty(context.getStringArray("player_positions_acronyms")),
                                                   NonEmpty(context.getStringArray("player_positions")), personaEngine,
                                                   postmanEngine, kelvarEngine);
    } else if (day == MVP_ELECTION_DAY) {
        FootballAwarder::voteForMvpPlayers(*this, personaEngine, playerTeamId, postmanEngine);
    }
    // Not part of the chain above, so this vote can share a day with either of those elections.
    if (day == ROTY_ELECTION_DAY) {
        FootballAwarder::voteForRookieOfYear(*this, personaEngine, playerTeamId, postmanEngine);
    }
}

void FootballSeason::voteForCoachOfTheYear(FootballTeam& playerTeam, IPostmanEngine& postmanEngine) const {
    FootballAwarder::voteForCoachOfTheYear(*this, playerTeam, postmanEngine);
}

}  // namespace torvek
