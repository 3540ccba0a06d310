/*
 * Builds a new career in memory, then saves it. The club comes first, because the profile refers
 * to it by id and the league is built around it; the options and the welcome money follow once the
 * league exists, and still before the save. Whatever throws on the way, the loaded career is
 * dropped and the error passed on.
 */
#include "engine/career/NewCareer.h"

#include "engine/career/SportWiring.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsTeam.h"

namespace torvek::NewCareer {
namespace {

constexpr double WELCOME_BUDGET_BONUS = 5;

std::shared_ptr<SportsTeam> FoundClub(const CareerChoices& choices) {
    const auto team = SportWiring::Current().MakeTeam(choices);
    team->coachName = choices.coachName;
    team->logo = choices.logo;
    team->conference = choices.conference;
    return team;
}

// Turns the one difficulty into two flags, of which at most one is set: REGULAR leaves both false.
void ApplyOptions(Season& season, const CareerChoices& choices) {
    season.AreInjuriesEnabled = choices.areInjuriesEnabled;
    season.IsChallengeMode = choices.isChallengeMode;
    // Extreme does not include hard, on purpose.
    season.isHardMode = choices.difficulty == CareerChoices::Difficulty::HARD;
    season.isExtremeMode = choices.difficulty == CareerChoices::Difficulty::EXTREME;
}

}  // namespace

std::shared_ptr<Season> Create(const CareerChoices& choices) {
    DataContainer& data = DataContainer::Instance();
    SportWiring& sport = SportWiring::Current();
    try {
        const auto coachTeam = FoundClub(choices);
        data.Player = std::make_shared<PlayerProfile>();
        data.Player->TeamId = coachTeam->id;
        data.TemporaryTeam = coachTeam;

        sport.CreateLeague(coachTeam, choices);
        // Fetched from the store, where CreateLeague has put it, and throws if no scheduled season
        // is there.
        const auto season = sport.RequireSeason();
        ApplyOptions(*season, choices);
        coachTeam->addMoneyBonus(WELCOME_BUDGET_BONUS);

        TorvekEngine::SaveSeasonAndPlayer(*season, true);
        return season;
    } catch (...) {
        data.RestartGame();
        throw;
    }
}

}  // namespace torvek::NewCareer
