// The calendar of mails, articles and awards.
#include "engine/baseball/IBaseballNarrative.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/LeagueNews.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/narrative/INeverendingEngine.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

using namespace BaseballGameConsts;

constexpr int WEEK = 7;
constexpr int TRADE_DEADLINE_MAIL_DAY = 43;
constexpr int LAST_RECURRING_NEWS_DAY = 78;

PlayerList BattersOf(const SportsTeam& team) {
    return ToPlayerList(dynamic_cast<const BaseballTeam&>(team).listBatters);
}

}  // namespace

void BaseballSeason::SendNewsMessages(IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                                      IPostmanEngine& postmanEngine, INeverendingEngine& neverendingEngine,
                                      BaseballTeam& playerTeam) {
    const int day = currentDay;
    if (isOffseason || day < 1) return;
    if (isPreseason) {
        if (day == QVL_COVER_DAY) LeagueNews::sendQvlCoverAthleteMessage(*this, postmanEngine, playerTeam, BattersOf);
        return;
    }

    const PlayerProfile& coach = Require(DataContainer::Instance().GetPlayer(), "coach profile");
    if (day % WEEK == 0 && day <= LAST_RECURRING_NEWS_DAY) {
        LeagueNews::SendPowerRankings(*this, personaEngine, kelvarEngine, postmanEngine, playerTeam);
    }
    if (day == TRADE_DEADLINE_MAIL_DAY) postmanEngine.sendTradeDeadlineMessages(playerTeam);
    if (day == DRAFT_OPENING_DAY) postmanEngine.sendDraftBeginningMessage(playerTeam);
    if (day == PLAYER_SOON_RETIRING_DAY) LeagueNews::SendSoonRetiringPlayers(postmanEngine, playerTeam);
    if (day == BALLPARK_DAY_HELP && coach.SeasonsCount == 1) {
        neverendingEngine.sendBallparkSponsorMessage(playerTeam, postmanEngine);
    }
    if (ListExtensions::Contains(LIST_EXPIRING_CONTRACTS_DAY, day) && !isInPlayoffs()) {
        playerTeam.sendMessagesForExpiringContract(postmanEngine);
    }
    if (day + 1 == daysInSeason()) {
        postmanEngine.sendPlayoffsMessage();
    }
    LeagueNews::MaybeSendPlayerMood(*this, postmanEngine, playerTeam);
    if (day == NICKNAME_DAY) LeagueNews::GiveNicknameToAllStars(*this, personaEngine, postmanEngine, playerTeam);
}

}  // namespace torvek
