#pragma once

#include <memory>
#include <string>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballGenerator.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "tests/support/LeagueFixture.h"
#include "tests/support/silent/SilentBasketball.h"
#include "tests/support/silent/SilentKelvar.h"
#include "tests/support/silent/SilentNeverending.h"

namespace torvek::test {

// What a league is built on. Replace the part that a test wants to watch: `League league({.postman = myPostman});`
struct LeagueParts {
    std::shared_ptr<IDataSaver> saver = std::make_shared<MemoryDataSaver>();
    std::shared_ptr<IPostmanEngine> postman = std::make_shared<SilentBasketballPostman>();
    std::shared_ptr<IPersonaEngine> persona = std::make_shared<SilentBasketballPersona>();
    std::shared_ptr<IKelvarEngine> kelvar = std::make_shared<SilentKelvar>();
    std::shared_ptr<INeverendingEngine> story = std::make_shared<SilentNeverending>();
    int conference = SportsTeam::CONFERENCE_EAST;
    bool isWomenLeague = false;
};

// A new career on its first day, saved, with both stores wired to it.
class League : public LeagueFixture<LeagueParts, BasketballDataContainer, BasketballSeason, BasketballTeam> {
public:
    explicit League(LeagueParts parts = {}) : LeagueFixture(std::move(parts), GameType::Basketball, "basketball") {
        store.GameStrategies = BasketballGameStrategies::Load();
        season = BasketballGenerator::CreateNewSeason(coachTeam, true, isWomenLeague);
        store.SaveSeason(season, true);
    }

    void FinishDay() override {
        season->FinishCurrentGameDay(data.GetStringProvider(), coachTeam->id, *persona, *kelvar, *postman, Analytics(),
                                     *story);
    }

    // The coach's game of the day, at the tip-off.
    std::shared_ptr<BasketballGame> StartCoachGame() const {
        const auto scheduled = season->GetTodayTeamGameScore(coachTeam->id);
        return std::make_shared<BasketballGame>(season->getTeamById(scheduled->homeTeamId),
                                                season->getTeamById(scheduled->visitorTeamId), false, false);
    }
};

}  // namespace torvek::test
