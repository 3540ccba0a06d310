// The days of a season on which the stadiums are honoured: the league's awards, the legends contest's money for its
// host city, and the welcome of a new coach.
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/stadium/StadiumEngine.h"

namespace torvek {
namespace {

constexpr int WELCOME_DAY = 3;
constexpr int STADIUM_AWARDS_DAY = 72;
constexpr int LEGENDS_CONTEST_MONEY = 100;

}  // namespace

// Each ceremony hangs on one exact value of currentDay and keeps no mark of its own, so it relies
// on BookGameDay to run a day just once.
void StadiumEngine::HoldCeremonies(const Season& season) {
    DataContainer& data = DataContainer::Instance();
    if (season.currentDay == STADIUM_AWARDS_DAY) {
        GiveAwards(data.GetPersonaEngine(), data.GetKelvarEngine(), data.GetPostmanEngine());
    }
    if (season.currentDay == GameConsts::LEGENDS_CONTEST_CITY_DAY) {
        // If several teams play in the host city, the first in the season's order gets the money.
        // If none does, host is null: nobody is paid, but the message still goes out.
        const auto host = ListExtensions::FirstOrDefault(
            season.Teams(), [&](const auto& team) { return team->city == season.LegendsContestCity; });
        GiveMoneyForLegendsContest(host.get(), LEGENDS_CONTEST_MONEY);
        data.GetPostmanEngine().sendLegendsContestCityMessage(season.LegendsContestCity);
    }
}

void StadiumEngine::GiveAwards(IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                               IPostmanEngine& postmanEngine) {
    // front() needs at least one stadium in each ranking.
    if (StadiumContainer->GetListStadiums().empty()) return;

    // Each ranking is a temporary list, and the references outlive it because the container owns
    // the same stadiums. Nothing between here and the last award may therefore clear or reload the
    // container. One stadium may win several of the four.
    Stadium& attendance = *Rank(StadiumRanking::Attendance).front();
    Stadium& food = *Rank(StadiumRanking::Food).front();
    Stadium& shopping = *Rank(StadiumRanking::Shopping).front();
    Stadium& family = *Rank(StadiumRanking::FamilyValue).front();

    const PersonaCommentator reporter = personaEngine.getRandomReporter();
    // The article and the mail come first, so if either throws, no stadium has been given an award
    // yet.
    postmanEngine.sendStadiumAwardsMessage(
        kelvarEngine.createArticleAboutStadiumAwards(reporter, attendance, food, shopping, family));

    attendance.AddAward(Stadium::AWARD_BEST_BALLPARK);
    food.AddAward(Stadium::AWARD_BEST_FOOD);
    shopping.AddAward(Stadium::AWARD_BEST_SHOPPING);
    family.AddAward(Stadium::AWARD_BEST_FAMILY_VALUE);
}

StadiumList StadiumEngine::Rank(StadiumRanking ranking) const {
    // The declared double lets counts and ratings come out of one lambda. Ratings are worked out
    // from the catalogue at every call, so a ranking shows the stadiums as they are now.
    return ListExtensions::OrderByDescending(StadiumContainer->GetListStadiums(), [&](const auto& stadium) -> double {
        switch (ranking) {
            case StadiumRanking::Attendance: return stadium->GetAverageAttendance();
            case StadiumRanking::Food: return stadium->GetFoodRating(StadiumData);
            case StadiumRanking::Shopping: return stadium->GetShoppingRating(StadiumData);
            case StadiumRanking::FamilyValue: return stadium->GetFamilyValue(StadiumData);
            case StadiumRanking::TicketHolders: return stadium->SeasonTicketHolders;
        }
        // Reached only by a value outside the enum, as every named ranking returns above.
        return 0;
    });
}

void StadiumEngine::GiveMoneyForLegendsContest(const SportsTeam* team, int money) {
    if (!team) return;
    // This lookup neither reloads the list nor hands over a stadium, so a miss pays nothing and
    // leaves the day's unsaved changes in place.
    if (const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(team->id)) stadium->AddMoney(money, true);
}

void StadiumEngine::WelcomeNewCoach(const Season& season) {
    DataContainer& data = DataContainer::Instance();
    // The coach is looked up on the welcome day only, as the || stops at the first test on other
    // days; he is greeted in his first season alone.
    if (season.currentDay != WELCOME_DAY || Require(data.GetPlayer(), "coach").SeasonsCount != 1) return;

    const auto team = season.getTeamById(data.getPlayerTeamId());
    // On a miss this lookup reads the list from the disk again or hands over a stadium. It has to
    // come after BookGameDay's save, or a reload would bring back the stadiums as they were before
    // the day's games.
    const auto stadium = StadiumContainer->GetStadiumByTeamId(data.getPlayerTeamId());
    data.GetPostmanEngine().sendStadiumBeginningMessage(Require(team, "coach's team"), Require(stadium, "stadium"));
}

}  // namespace torvek
