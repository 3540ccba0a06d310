// The calendar of mails, articles and awards.
#include "engine/basketball/IBasketballNarrative.h"
#include "engine/basketball/awards/BasketballAwarder.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/LeagueNews.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/services/IStringProvider.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// Picks mails, articles and votes by the day number and the phase of the season.
// FinishCurrentGameDay calls SendNewsMessages before the calendar moves and manageAwardsForPlayers
// after it, so at the end of day 19 the first works with 19 and the second with 20. Most dates are
// exact matches, so what belongs to a day is not made up for later.
constexpr int WEEK = 7;
constexpr int KTZ_COVER_DAY = 4;  // of the preseason
constexpr int DRAFT_OPENING_DAY = 20;
constexpr int PLAYER_SOON_RETIRING_DAY = 27;
constexpr int TRADE_DEADLINE_MAIL_DAY = 43;
constexpr int NICKNAME_DAY = 62;
constexpr int LAST_RECURRING_NEWS_DAY = 78;
constexpr int PLAYERS_OF_WEEK_INTERVAL = 5;
constexpr int PLAYER_OF_MONTH_INTERVAL = 20;

}  // namespace

void BasketballSeason::SendNewsMessages(IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                                        IPostmanEngine& postmanEngine, BasketballTeam& playerTeam) {
    const int day = currentDay;
    // Day 0 is left out here, since 0 is divisible by WEEK and would otherwise bring on weekly
    // news.
    if (isOffseason || day < 1) return;
    if (isPreseason) {
        if (day == KTZ_COVER_DAY)
            LeagueNews::sendQvlCoverAthleteMessage(*this, postmanEngine, playerTeam, &SportsTeam::Roster);
        // The preseason counts its days from 0 too. Without this return its day 7 would send the
        // power rankings of the regular season.
        return;
    }

    // Runs from day 7 to day 77, the last multiple of seven within the limit.
    if (day % WEEK == 0 && day <= LAST_RECURRING_NEWS_DAY) {
        LeagueNews::SendPowerRankings(*this, personaEngine, kelvarEngine, postmanEngine, playerTeam);
    }
    if (day == TRADE_DEADLINE_MAIL_DAY) postmanEngine.sendTradeDeadlineMessages(playerTeam);
    if (day == DRAFT_OPENING_DAY) postmanEngine.sendDraftBeginningMessage(playerTeam);
    if (day == PLAYER_SOON_RETIRING_DAY) LeagueNews::SendSoonRetiringPlayers(postmanEngine, playerTeam);
    // The last day before AdvanceCalendar reaches daysInSeason() and opens the playoffs. The
    // coach's vote is held here because manageAwardsForPlayers returns once they have begun.
    if (day + 1 == daysInSeason()) {
        postmanEngine.sendPlayoffsMessage();
        BasketballAwarder::VoteForCoachOfTheYear(*this, playerTeam, postmanEngine);
    }
    // The playoffs are excluded by name, as the day number goes on rising through them.
    if (day % WEEK == 0 && day > GameConsts::ALL_STAR_DAY && !isInPlayoffs()) {
        playerTeam.SendMessagesForExpiringContract(postmanEngine);
    }
    LeagueNews::MaybeSendPlayerMood(*this, postmanEngine, playerTeam);
    if (day == NICKNAME_DAY) LeagueNews::GiveNicknameToAllStars(*this, personaEngine, postmanEngine, playerTeam);
}

// The handler covers the whole body, so a failed vote is logged and not repeated: the calendar has
// already moved, and the next call sees another day.
void BasketballSeason::manageAwardsForPlayers(const IStringProvider& context, IKelvarEngine& kelvarEngine,
                                              IPostmanEngine& postmanEngine, const std::string& playerTeamId) try {
    using namespace BasketballAwarder;
    const int day = currentDay;
    // Day 0 is what the end of spring training leaves behind. As 0 is divisible by 20, it would
    // otherwise elect a player of the month.
    if (isInPlayoffs() || isPreseason || day == 0) return;
    auto& personaEngine = DataContainer::Instance().GetPersonaEngine<IBasketballPersonaEngine>();

    // The month is tested first because its days are multiples of five too. Days 5, 10 and 15
    // elect players of the week, and day 20 a player of the month alone.
    if (day <= LAST_RECURRING_NEWS_DAY && day % PLAYER_OF_MONTH_INTERVAL == 0) {
        VoteForPlayerOfMonth(*this, personaEngine, playerTeamId, postmanEngine);
    } else if (day <= LAST_RECURRING_NEWS_DAY && day % PLAYERS_OF_WEEK_INTERVAL == 0) {
        VoteForPlayersOfWeek(*this, personaEngine, playerTeamId, postmanEngine);
    }

    // Separate from the votes above, so a day on both calendars holds both.
    switch (day) {
        case GameConsts::ALL_STAR_DAY:
            VoteForAllStarPlayers(*this, personaEngine, kelvarEngine, postmanEngine, playerTeamId);
            break;
        case GameConsts::POSITION_PLAYERS_YEAR_ELECTION_DAY:
            VoteForPositionPlayersOfTheYear(*this, context.getStringArray("player_positions_acronyms"),
                                            context.getStringArray("player_positions"), personaEngine, postmanEngine,
                                            kelvarEngine);
            break;
        case GameConsts::MVP_ELECTION_DAY: VoteForMvpPlayers(*this, personaEngine, playerTeamId, postmanEngine); break;
        case GameConsts::ROTY_ELECTION_DAY:
            VoteForRookieOfYear(*this, personaEngine, playerTeamId, postmanEngine);
            VoteForDpoy(*this, personaEngine, postmanEngine);
            VoteForTripleCrowns(*this);
            break;
    }
} catch (const std::exception& error) {
    Logger::LogException(error);
}

}  // namespace torvek
