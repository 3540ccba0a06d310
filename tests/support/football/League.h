#pragma once

#include <memory>
#include <string>

#include "engine/football/match/FootballGameDay.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballGenerator.h"
#include "engine/football/season/FootballSeason.h"
#include "tests/support/LeagueFixture.h"
#include "tests/support/football/Teams.h"
#include "tests/support/silent/SilentKelvar.h"
#include "tests/support/silent/SilentNeverending.h"
#include "tests/support/silent/SilentPersona.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek::test {

// What a league is built on. Replace the part that a test wants to watch: `FootballLeague league({.postman = mine});`
struct FootballLeagueParts {
    std::shared_ptr<IDataSaver> saver = std::make_shared<MemoryDataSaver>();
    std::shared_ptr<IPostmanEngine> postman = std::make_shared<SilentPostman>();
    std::shared_ptr<IPersonaEngine> persona = std::make_shared<SilentPersona>();
    std::shared_ptr<IKelvarEngine> kelvar = std::make_shared<SilentKelvar>();
    std::shared_ptr<INeverendingEngine> story = std::make_shared<SilentNeverending>();
    int conference = 0;
};

// A new football career on its first day, saved, with both stores wired to it.
class FootballLeague : public LeagueFixture<FootballLeagueParts, FootballDataContainer, FootballSeason, FootballTeam> {
public:
    explicit FootballLeague(FootballLeagueParts parts = {})
        : LeagueFixture(std::move(parts), GameType::Football, "football") {
        football::UseFootball();
        season = FootballGenerator::createNewSeason(coachTeam, true);
        store.SaveSeason(season, true);
    }

    void FinishDay() override {
        season->FinishCurrentGameDay(data.GetStringProvider(), coachTeam->id, *persona, *kelvar, *postman, *story,
                                     Analytics());
    }

    // Plays every game of the current day that has no result, as the day step would.
    void PlayToday() {
        for (const auto& game : season->GetCurrentGameDay()->listGameScores) {
            if (!game->hasBeenPlayed()) season->generateScoreForGameScore(*game, Analytics());
        }
    }
};

}  // namespace torvek::test
