#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/football/match/FootballGame.h"
#include "engine/football/season/FootballDataContainer.h"
#include "platform/Resources.h"
#include "tests/support/silent/SilentFieldPersona.h"

// Football players, teams and games as the league would make them, for tests and benchmarks.
namespace torvek::test::football {

inline const std::vector<std::string> LAST_NAMES = {"Ashgrove", "Bellwether", "Corvin",
                                                    "Dunmore",  "Ferreira",   "Grieve"};

// Football's assets and, where the test has installed none, a memory store and a silent commentator.
inline FootballDataContainer& UseFootball() {
    Resources::SetSport("football");
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) saver = std::make_shared<MemoryDataSaver>();

    FootballDataContainer& store = FootballDataContainer::Instance();
    if (!store.DataSaver) store.DataSaver = saver;
    if (!store.makeFieldPersonaEngine) {
        store.makeFieldPersonaEngine = [] { return std::make_shared<SilentFieldPersona>(); };
    }
    return store;
}

inline std::shared_ptr<FootballPlayer> GeneratedPlayer(int position = FootballPlayer::POSITION_QUATERBACK,
                                                       int level = SportsPlayer::PLAYER_LEVEL_NORMAL,
                                                       std::string name = "Tester") {
    return FootballPlayer::generatePlayer(std::move(name), position, level, FootballPlayer::COEFF_BY_LEVEL);
}

// A player of normal level whose four line ratings are `rating`. For an even one from 50 to 94 that is also the
// overall rating of a center, guard, tackle, linebacker, corner back or safety.
inline std::shared_ptr<FootballPlayer> RatedLineman(int position, int rating) {
    auto player = GeneratedPlayer(position);
    for (int* lineRating : player->LineRatings()) *lineRating = rating;
    return player;
}

// A full roster under contract, in squad order. It calls UseFootball.
inline std::shared_ptr<FootballTeam> GeneratedTeam(std::string city = "Ironvale", std::string name = "Bighorns") {
    UseFootball();
    auto team = std::make_shared<FootballTeam>(std::move(city), std::move(name), "#B5482A");
    team->generateTeam(LAST_NAMES, {}, true);
    return team;
}

inline std::shared_ptr<FootballGame> PlayedGame(std::shared_ptr<FootballTeam> home,
                                                std::shared_ptr<FootballTeam> visitor) {
    FootballDataContainer& store = FootballDataContainer::Instance();
    auto game = std::make_shared<FootballGame>(std::move(home), std::move(visitor));
    game->PlayToTheEnd(store.GetOnFieldPersonaEngine(), store.getGameStrategies());
    return game;
}

}  // namespace torvek::test::football
