#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/MemoryDataSaver.h"

// Baseball players and teams as the league would make them, for tests and benchmarks.
namespace torvek::test {

inline std::vector<std::string> BaseballNames() {
    return {"Ashgrove", "Bellamy", "Corvin", "Delacroix", "Eastlake", "Fontaine", "Garrick", "Holloway"};
}

// He prefers exactly that position.
inline std::shared_ptr<BaseballBatter> GeneratedBatter(std::string_view position = "SS",
                                                       int level = SportsPlayer::PLAYER_LEVEL_NORMAL) {
    auto batter = BaseballBatter::generateBatter("Batter", position, level, BaseballPlayer::COEFF_BY_LEVEL);
    batter->preferedPosition = position;
    return batter;
}

inline std::shared_ptr<BaseballPitcher> GeneratedPitcher(bool isStarter = true,
                                                         int level = SportsPlayer::PLAYER_LEVEL_NORMAL) {
    return BaseballPitcher::generatePitcher("Pitcher", level, isStarter, BaseballPlayer::COEFF_BY_LEVEL);
}

// A batter of normal level with exactly that overall rating, from 0 to 99. His record is all singles and outs.
inline std::shared_ptr<BaseballBatter> RatedBatter(int rating, std::string_view position = "SS") {
    auto batter = std::make_shared<BaseballBatter>();
    batter->name = "Batter";
    batter->preferedPosition = position;
    batter->initialGames = 250;
    batter->initialAtBat = 1000;
    while (batter->GetPlayerRating() < rating) ++batter->initialHits;
    return batter;
}

// A pitcher of normal level with that career ERA, to two decimals.
inline std::shared_ptr<BaseballPitcher> PitcherWithEra(double era, bool isStarter = true) {
    auto pitcher = GeneratedPitcher(isStarter);
    pitcher->initialInningsPlayed = 900;
    pitcher->initialHits = 810;
    pitcher->initialRuns = ToInt(era * 100 + 0.5);
    pitcher->OnPlayerGenerated(true);
    return pitcher;
}

// Fourteen batters, five starters and four relievers under contract, ready to play. A memory store is installed when
// the test has none, so that the team can become the coach's.
inline std::shared_ptr<BaseballTeam> GeneratedBaseballTeam(std::string city = "Northgate",
                                                           std::string name = "Herons") {
    DataContainer& store = DataContainer::Instance();
    if (!store.DataSaver) store.DataSaver = std::make_shared<MemoryDataSaver>();

    auto team = std::make_shared<BaseballTeam>(std::move(city), std::move(name), "#2F6FED");
    team->generateTeam(BaseballNames(), {}, {}, true);
    return team;
}

}  // namespace torvek::test
