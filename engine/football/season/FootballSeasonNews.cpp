// The calendar of mails and articles.
#include "engine/core/DataContainer.h"
#include "engine/core/league/LeagueNews.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/football/season/FootballSeason.h"

namespace torvek {
namespace {

using namespace FootballGameConsts;

constexpr int DRAFT_OPENING_DAY = 2;
constexpr int LAST_POWER_RANKINGS_DAY = 14;

// Passed as a function to LeagueNews::sendQvlCoverAthleteMessage, which is shared code and is told
// this way whom to choose from.
PlayerList PlayersOf(const SportsTeam& team) {
    return team.Roster();
}

}  // namespace

// Football sends no trade-deadline, soon-retiring or expiring-contract mails, on purpose.
void FootballSeason::sendNewsMessages(IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                                      IPostmanEngine& postmanEngine, FootballTeam& playerTeam) {
    // FinishCurrentGameDay calls this before it moves the day, so this is the day just finished.
    const int day = currentDay;
    if (isOffseason) return;
    // Spring training has its own day count from 0. Returning here keeps its day 2 from sending
    // the draft mail that belongs to day 2 of the regular season.
    if (isPreseason) {
        if (day == KTZ_COVER_DAY) sendQvlCoverAthleteMessage(postmanEngine, playerTeam);
        return;
    }

    if (day >= 1 && day <= LAST_POWER_RANKINGS_DAY) {
        LeagueNews::SendPowerRankings(*this, personaEngine, kelvarEngine, postmanEngine, playerTeam);
    }
    if (day == DRAFT_OPENING_DAY) postmanEngine.sendDraftBeginningMessage(playerTeam);
    // True on the last regular day. In a season of 100 days the mail goes out on day 99, and the
    // step to day 100 then opens the playoffs.
    if (day + 1 == daysInSeason()) {
        postmanEngine.sendPlayoffsMessage();
        voteForCoachOfTheYear(playerTeam, postmanEngine);
    }
    LeagueNews::MaybeSendPlayerMood(*this, postmanEngine, playerTeam);
    if (day == NICKNAME_DAY) LeagueNews::GiveNicknameToAllStars(*this, personaEngine, postmanEngine, playerTeam);
}

void FootballSeason::sendQvlCoverAthleteMessage(IPostmanEngine& postmanEngine, const FootballTeam& playerTeam) {
    LeagueNews::sendQvlCoverAthleteMessage(*this, postmanEngine, playerTeam, PlayersOf);
}

}  // namespace torvek
