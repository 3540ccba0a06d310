#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/MemoryDataSaver.h"

// Players and teams as the league would make them, for tests and benchmarks.
namespace torvek::test {

inline std::shared_ptr<BasketballPlayer> GeneratedPlayer(int position = BasketballPlayer::POSITION_SF,
                                                         int level = SportsPlayer::PLAYER_LEVEL_NORMAL,
                                                         std::string name = "Tester") {
    return BasketballPlayer::GeneratePlayer(std::move(name), position, level, BasketballPlayer::COEFF_BY_LEVEL);
}

// A player of normal level with exactly that overall rating, from 60 to 99. It is made up with training.
inline std::shared_ptr<BasketballPlayer> RatedPlayer(int position, int rating) {
    auto player = GeneratedPlayer(position);
    player->TrainingBonus = rating - player->GetPlayerRating();
    return player;
}

// Twelve players under contract, in lineup order. A memory store is installed when the test has none, so that
// the team can become the coach's.
inline std::shared_ptr<BasketballTeam> GeneratedTeam(std::string city = "Northgate", std::string name = "Herons") {
    DataContainer& store = DataContainer::Instance();
    if (!store.DataSaver) store.DataSaver = std::make_shared<MemoryDataSaver>();

    auto team = std::make_shared<BasketballTeam>(std::move(city), std::move(name), "#2F6FED");
    team->GenerateTeam({"Abara", "Brandt", "Castell", "Dufresne", "Eklund", "Farrow", "Galvez", "Hoshino"}, {});
    return team;
}

}  // namespace torvek::test
