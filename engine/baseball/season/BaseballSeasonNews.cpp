// The calendar of mails, articles and awards.
#include "engine/baseball/IBaseballNarrative.h"
#include "engine/baseball/awards/BaseballAwarder.h"
#include "engine/baseball/awards/BaseballStatsEngine.h"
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
// Compared inclusively, but the power rankings go out on multiples of 7, so the last ones come on
// day 77.
constexpr int LAST_RECURRING_NEWS_DAY = 78;
constexpr int MONTH = 20;
// The awards run on their own shorter week, apart from the 7 days of the news.
constexpr int AWARDS_WEEK = 5;
constexpr int LAST_WEEKLY_AWARDS_DAY = 78;

// Each squad of the preview draws its own age group.
std::vector<TeamAndPlayer> AllStarPreview(const BaseballSeason& season, bool isPitchers) {
    const bool forYoungPlayers = RandomExtension::GetRandomBool();
    const PlayerList players = isPitchers
                                   ? ToPlayerList(BaseballStatsEngine::getAllStarPitchers(season, forYoungPlayers))
                                   : ToPlayerList(BaseballStatsEngine::getAllStarBatters(season, forYoungPlayers));
    return BaseballStatsEngine::WithTeams(season, players);
}

PlayerList BattersOf(const SportsTeam& team) {
    // The cast to a reference throws std::bad_cast if the team is not a baseball team.
    return ToPlayerList(dynamic_cast<const BaseballTeam&>(team).listBatters);
}

}  // namespace

void BaseballSeason::SendNewsMessages(IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                                      IPostmanEngine& postmanEngine, INeverendingEngine& neverendingEngine,
                                      BaseballTeam& playerTeam) {
    const int day = currentDay;
    if (isOffseason || day < 1) return;
    // Spring training has its own count of days that also starts at 0, so the return keeps the
    // regular season's dates below from firing during it.
    if (isPreseason) {
        if (day == QVL_COVER_DAY) LeagueNews::sendQvlCoverAthleteMessage(*this, postmanEngine, playerTeam, BattersOf);
        return;
    }

    // Fetched after the early returns, so offseason and preseason days need no coach profile.
    const PlayerProfile& coach = Require(DataContainer::Instance().GetPlayer(), "coach profile");
    if (day % WEEK == 0 && day <= LAST_RECURRING_NEWS_DAY) {
        LeagueNews::SendPowerRankings(*this, personaEngine, kelvarEngine, postmanEngine, playerTeam);
    }
    if (day == TRADE_DEADLINE_MAIL_DAY) postmanEngine.sendTradeDeadlineMessages(playerTeam);
    if (day == DRAFT_OPENING_DAY) postmanEngine.sendDraftBeginningMessage(playerTeam);
    if (day == PLAYER_SOON_RETIRING_DAY) LeagueNews::SendSoonRetiringPlayers(postmanEngine, playerTeam);
    // Only a coach in his first season gets this help.
    if (day == BALLPARK_DAY_HELP && coach.SeasonsCount == 1) {
        neverendingEngine.sendBallparkSponsorMessage(playerTeam, postmanEngine);
    }
    // A listed day that falls within the playoffs sends nothing.
    if (ListExtensions::Contains(LIST_EXPIRING_CONTRACTS_DAY, day) && !isInPlayoffs()) {
        playerTeam.sendMessagesForExpiringContract(postmanEngine);
    }
    // Days count from 0, so this is the last day of the regular season: with a length of 80 it
    // would be day 79. The playoffs mail and the vote for the coach of the year share it.
    if (day + 1 == daysInSeason()) {
        postmanEngine.sendPlayoffsMessage();
        BaseballAwarder::voteForCoachOfTheYear(*this, playerTeam.id, postmanEngine);
    }
    if (day == GameConsts::ALL_STAR_PREVIEW_DAY) {
        std::vector<TeamAndPlayer> batters = AllStarPreview(*this, false);
        std::vector<TeamAndPlayer> pitchers = AllStarPreview(*this, true);
        postmanEngine.SendAllStarPreview(batters, pitchers);
    }
    // Has no date here: it is called on each day that gets past the early returns, and nothing
    // here holds it back in the playoffs.
    LeagueNews::MaybeSendPlayerMood(*this, postmanEngine, playerTeam);
    if (day == NICKNAME_DAY) LeagueNews::GiveNicknameToAllStars(*this, personaEngine, postmanEngine, playerTeam);
}

// `currentDay` is the day that begins. The all-star day holds no weekly vote.
void BaseballSeason::manageAwardsForPlayers(const IStringProvider& context, IPersonaEngine& personaEngine,
                                            IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine,
                                            const std::string& playerTeamId) {
    using namespace BaseballAwarder;
    const int day = currentDay;
    // The votes belong to the regular season: playoffs, spring training, offseason and day 0 hold
    // none.
    if (isInPlayoffs() || isPreseason || isOffseason || day < 1) return;

    if (day <= LAST_WEEKLY_AWARDS_DAY && day != GameConsts::ALL_STAR_DAY) {
        // The month is tested first because its days are also multiples of 5: day 20 elects only
        // the players of the month, day 25 those of the week. No monthly vote comes after day 60,
        // and no weekly one after day 75.
        if (day % MONTH == 0) {
            voteForPlayersOfMonth(*this, context, personaEngine, postmanEngine);
        } else if (day % AWARDS_WEEK == 0) {
            voteForPlayersOfWeek(*this, context, personaEngine, postmanEngine, playerTeamId);
        }
    }
    // Runs when called, so the acronyms are fetched only on the two election days that use them.
    const auto acronyms = [&] { return context.getStringArray("batter_positions_acronyms"); };
    // From here on the checks are independent: if two elections share a day, both are held, in
    // this order.
    if (day == GameConsts::ALL_STAR_DAY) {
        voteForAllStarPlayers(*this, context, personaEngine, kelvarEngine, postmanEngine);
    }
    if (day == GameConsts::POSITION_PLAYERS_YEAR_ELECTION_DAY) {
        voteForPositionPlayersOfTheYear(*this, acronyms(), context.getStringArray("batter_positions"), personaEngine,
                                        kelvarEngine, postmanEngine);
    }
    if (day == GameConsts::DEFENSIVE_PLAYERS_YEAR_ELECTION_DAY) {
        VoteForDefenderOfTheYear(*this, acronyms(), personaEngine, kelvarEngine, postmanEngine);
    }
    if (day == GameConsts::MVP_ELECTION_DAY)
        voteForMvpPlayers(*this, context, personaEngine, postmanEngine, playerTeamId);
    if (day == GameConsts::ROTY_ELECTION_DAY) voteForRookieOfYear(*this, context, personaEngine, postmanEngine);
    if (day == GameConsts::CROWNS_ELECTION_DAY) voteForTripleCrowns(*this);
}

}  // namespace torvek
