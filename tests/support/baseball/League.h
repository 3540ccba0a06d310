#pragma once

#include <memory>
#include <string>

#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/match/BaseballGameDay.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballGenerator.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "tests/support/LeagueFixture.h"
#include "tests/support/silent/SilentBaseball.h"
#include "tests/support/silent/SilentNeverending.h"

namespace torvek::test {

// What a league is built on. Replace the part that a test wants to watch: `BaseballLeague league({.postman = mine});`
struct BaseballLeagueParts {
    std::shared_ptr<IDataSaver> saver = std::make_shared<MemoryDataSaver>();
    std::shared_ptr<IPostmanEngine> postman = std::make_shared<SilentBaseballPostman>();
    std::shared_ptr<IPersonaEngine> persona = std::make_shared<SilentBaseballPersona>();
    std::shared_ptr<IKelvarEngine> kelvar = std::make_shared<SilentBaseballKelvar>();
    std::shared_ptr<INeverendingEngine> story = std::make_shared<SilentNeverending>();
    int conference = SportsTeam::CONFERENCE_EAST;
    bool isWomenLeague = false;
};

// A new baseball career on its first day, saved, with both stores wired to it.
class BaseballLeague : public LeagueFixture<BaseballLeagueParts, BaseballDataContainer, BaseballSeason, BaseballTeam> {
public:
    explicit BaseballLeague(BaseballLeagueParts parts = {})
        : LeagueFixture(std::move(parts), GameType::Baseball, "baseball") {
        season = BaseballGenerator::createNewSeason(coachTeam, isWomenLeague, true);
        store.SaveSeason(season, true);
    }

    void FinishDay() override {
        season->finishCurrentGameDay(data.GetStringProvider(), coachTeam->id, *persona, *kelvar, *postman, *story,
                                     Analytics());
    }

    // The coach's game of the day, before the first pitch.
    std::shared_ptr<BaseballGame> StartCoachGame() const {
        const auto scheduled = season->getTodayTeamGameScore(coachTeam->id);
        return std::make_shared<BaseballGame>(season->getTeamById(scheduled->homeTeamId),
                                              season->getTeamById(scheduled->visitorTeamId));
    }
};

}  // namespace torvek::test
