// The stadium step of a game day: each home game's crowd, takings and event, saved with the ceremonies in one write.
#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/model/GameScore.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/SportsTeamStats.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr int LONGEST_COUNTED_STREAK = 5;
constexpr int SPECTATORS_PER_HOME_FAN = 140;
constexpr int SPECTATORS_PER_VISITOR_FAN = 40;
constexpr int SPECTATORS_PER_STREAK_GAME = 1'000;
constexpr int SPECTATORS_PER_EVENT_POINT = 1'000;
constexpr double TICKET_HOLDERS_TURNOUT = 0.8;
constexpr double RIVALRY_SHARE_OF_SEATS = 0.2;
constexpr double LOWEST_SHARE_OF_SEATS = 0.35;

constexpr double REVENUE_BONUS_PER_SIZE = 0.1;
constexpr double RIVALRY_REVENUE_BONUS = 0.02;
constexpr double LOWEST_REVENUE = 1;

// "W3" gives 3, "L2" gives -2, and anything else 0.
int SignedStreak(std::string_view streak) {
    if (streak.starts_with('W')) return StringExtensions::toInt(streak.substr(1));
    if (streak.starts_with('L')) return -StringExtensions::toInt(streak.substr(1));
    return 0;
}

int CountedStreak(const HomeGame& game) {
    // A run of 8 wins counts as 5 and a run of 7 losses as -5, so a long streak cannot outweigh
    // the rest.
    return std::clamp(game.streak, -LONGEST_COUNTED_STREAK, LONGEST_COUNTED_STREAK);
}

// The same number feeds the crowd and the takings. It is read from the upcoming event, so both
// must be worked out before the event is ended.
int EventBonus(const Stadium& stadium) {
    return stadium.UpcomingEvent ? stadium.UpcomingEvent->Bonus : 0;
}

int Attendance(const Stadium& stadium, const HomeGame& game, int drawnByShops) {
    const int seats = stadium.GetMaxAttendance();
    // For example, 100 home fans bring 14,000, 50 visiting fans 2,000, a streak of 3 wins 3,000,
    // 5,000 ticket holders 4,000 and the shops 600: 23,600 in all. A losing streak takes
    // spectators away.
    const double crowd =
        game.homeTeamFans * SPECTATORS_PER_HOME_FAN + game.visitorTeamFans * SPECTATORS_PER_VISITOR_FAN +
        CountedStreak(game) * SPECTATORS_PER_STREAK_GAME + stadium.SeasonTicketHolders * TICKET_HOLDERS_TURNOUT +
        drawnByShops + EventBonus(stadium) * SPECTATORS_PER_EVENT_POINT +
        (game.isRivalry ? ToInt(seats * RIVALRY_SHARE_OF_SEATS) : 0);
    // The floor is applied before the cap. With 40,000 seats, a crowd of 9,000 is raised to 14,000
    // and one of 52,000 is cut to 40,000.
    return std::min(ToInt(std::max(crowd, seats * LOWEST_SHARE_OF_SEATS)), seats);
}

// The attendance plays no part in the takings, on purpose.
double RevenueFactor(const Stadium& stadium, const HomeGame& game) {
    // Three wins in a row, an event bonus of 5, size 2 and a rivalry give 1 + 0.03 + 0.05 + 0.2 +
    // 0.02 = 1.3. Dividing by 100.0 keeps the fractions, which whole numbers would lose.
    return 1 + CountedStreak(game) / 100.0 + EventBonus(stadium) / 100.0 + stadium.Size * REVENUE_BONUS_PER_SIZE +
           (game.isRivalry ? RIVALRY_REVENUE_BONUS : 0);
}

// Spreads the news of a finished event three ways: a fan's post with the names filled in, a mail
// with the attendance, and one step of progress for the event challenges.
void TellOfEvent(const Stadium& stadium, const StadiumEvent& event, int attendance, IPersonaEngine& personaEngine,
                 IPostmanEngine& postmanEngine) {
    Tokens names;
    names.Add(Stadium::EVENT_NAME_TOKEN, event.EventAttractionName).Add(Stadium::PARK_NAME_TOKEN, stadium.Name);
    personaEngine.addArbitraryFanMessage({ListExtensions::Sample(event.personaTexts), names});
    postmanEngine.sendStadiumAfterEventMessage(stadium, event, attendance);
    ChallengesEngine::GetInstance().SetProgressToChallengesOfType(ChallengeType::STADIUM_EVENT, 1, true);
}

}  // namespace

void StadiumEngine::BookGameDay(Season& season, const std::string& gameDayId, const RefList<GameScore>& games,
                                IAnalyticsSender& analyticsSender) {
    try {
        if (StadiumContainer->GetListStadiums().empty() || IsBooked(gameDayId)) return;
        // Marked before the work starts, so if a game throws halfway, a second call in this run
        // does not pay the earlier games again.
        lastBookedDayId = gameDayId;

        // Preseason games bring no crowd and no money, but the ceremonies and the save below still
        // run.
        if (!season.isPreseason) {
            // A throw in any one game leaves the loop for the handler below, so the remaining
            // games, the ceremonies and the save are all skipped.
            for (const GameScore* game : games) BookGame(season, gameDayId, *game, analyticsSender);
        }
        // Held before the save, so that the awards and the contest money go into the same write as
        // the takings.
        HoldCeremonies(season);
        StadiumContainer->SaveListStadiums();
        WelcomeNewCoach(season);
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
}

// A day's gates, awards and contest money reach the disk in one write, so after a restart any stadium whose last game
// was on that day vouches for all of it. A day without home games has no such witness, but no money or awards either.
bool StadiumEngine::IsBooked(const std::string& gameDayId) const {
    // lastBookedDayId is itself empty at the start and after RestartGame, so without this test an
    // empty id would pass for a booked day.
    if (gameDayId.empty()) return false;
    return gameDayId == lastBookedDayId ||
           std::ranges::any_of(StadiumContainer->GetListStadiums(),
                               [&](const auto& stadium) { return stadium->LastGameGameDayId == gameDayId; });
}

void StadiumEngine::BookGame(Season& season, const std::string& gameDayId, const GameScore& game,
                             IAnalyticsSender& analyticsSender) {
    const auto home = season.getTeamById(game.homeTeamId);
    const auto visitor = season.getTeamById(game.visitorTeamId);
    const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(game.homeTeamId);
    // Checked before anything is changed: a game with an unknown team or no stadium leaves no
    // trace, and the other games go on.
    if (!home || !visitor || !stadium) return;

    DataContainer& data = DataContainer::Instance();
    const bool isCoachAtHome = home->id == data.getPlayerTeamId();
    // Rivalry is judged from the home side alone: a visitor that counts the home team as its rival
    // does not make the game one.
    const HomeGame homeGame{
        .homeTeamFans = home->popularity,
        .visitorTeamFans = visitor->popularity,
        .streak = SignedStreak(Require(season.getTeamStatsById(home->id), "home team's record").streak),
        .shouldBuild = !isCoachAtHome,
        .gameDayId = gameDayId,
        .gamescoreId = game.id,
        .isRivalry = home->rivalTeamId == visitor->id,
    };
    const double money = OnGameEnded(*stadium, homeGame, data.GetPersonaEngine(), data.GetPostmanEngine());

    // Both teams gain the same from the place they play in, and the 1 makes even a stadium of size
    // 0 give something.
    home->ApplyStadiumBonus(stadium->Size + 1);
    visitor->ApplyStadiumBonus(stadium->Size + 1);
    if (isCoachAtHome) analyticsSender.OnStadiumMoneyEarned(static_cast<float>(money));
}

// Settles one home game in a fixed order: figures first, then money and records, then the event,
// and building last.
double StadiumEngine::OnGameEnded(Stadium& stadium, const HomeGame& game, IPersonaEngine& personaEngine,
                                  IPostmanEngine& postmanEngine) {
    // Taken once, before anything changes, so a shop built after this game earns nothing from it.
    const StadiumShopList built = GetListStadiumShops(stadium);
    const int attendance = Attendance(stadium, game, GetShopsAttendanceBonus(built));
    // If the shops make 200 and the factor is 1.3, the takings are 260. A result under 1 is raised
    // to 1, so every home game pays something.
    const double money = std::max(LOWEST_REVENUE, GetMoneyMadeForGame(built) * RevenueFactor(stadium, game));

    stadium.AddMoney(money, true);
    stadium.AddAttendance(attendance);
    // Hands the stadium the day's id, the mark by which IsBooked can tell after a restart that the
    // day is done.
    stadium.addGamePlayed(game.gameDayId, game.gamescoreId);

    if (stadium.UpcomingEvent) {
        // Ended before it is told of, so that a failure of the telling cannot make the event pay twice.
        stadium.onEventEnded();
        if (!game.shouldBuild) TellOfEvent(stadium, *stadium.LastEvent, attendance, personaEngine, postmanEngine);
    }
    // Comes after AddMoney, so a computer team can spend today's takings at once. The coach's
    // stadium never builds from here.
    if (game.shouldBuild) BuildSomethingIfNeeded(stadium);
    return money;
}

}  // namespace torvek
