/*
 * Gives a new league its franchise side and later runs the colleges' two dates. Found is meant for
 * the start of a league, and ManageColleges for the days of its regular season. Both work through
 * the shared engines and take the last names for generated people from DataContainer.
 */
#include "engine/franchise/FranchiseYear.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/TimeUtils.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/stadium/StadiumEngine.h"

namespace torvek::FranchiseYear {
namespace {

constexpr int UNIVERSITY_CHAMPIONSHIP_END = 68;
constexpr int UNIVERSITY_FRIENDSHIP_DAY = 72;

}  // namespace

// The coach profile must exist beforehand. It is required only in the last step, so without it the
// error comes after the colleges, stadiums and challenge have been made.
void Found(const Season& season, const std::vector<std::string>& stadiumNameFormats) {
    DataContainer& data = DataContainer::Instance();
    const std::vector<std::string>& lastNames = data.getListLastNames();

    UniversityEngine::GetInstance().GenerateUniversitiesForTeams(lastNames);
    StadiumEngine::GetInstance().GenerateStadiumsForTeams(season.Teams(), lastNames, stadiumNameFormats);
    ChallengesEngine::GetInstance().InitFirstStarterChallenge();

    // So that the first daily bonus is a day away.
    Require(data.GetPlayer(), "coach profile").LastDailyBonus = TimeUtils::GetCurrentTimestamp();
}

// Day 68 brings the ranking and day 72 the nudge; on other days nothing happens. The days are
// compared for equality, so each must be passed in once.
void ManageColleges(int day, SportsTeam& playerTeam, IPostmanEngine& postmanEngine) {
    if (day == UNIVERSITY_CHAMPIONSHIP_END) {
        const std::vector<std::string>& lastNames = DataContainer::Instance().getListLastNames();
        UniversityEngine::GetInstance().generateUniversitiesRanking(playerTeam, lastNames, postmanEngine);
    } else if (day == UNIVERSITY_FRIENDSHIP_DAY) {
        postmanEngine.SendUniversitiesNudgeMessage();
    }
}

}  // namespace torvek::FranchiseYear
