#pragma once

#include <cstdint>
#include <memory>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/model/UniversityData.h"
#include "platform/serial/ForEachField.h"
#include "platform/serial/Serial.h"

// The strongest team that the game can make, and one that it cannot.
namespace torvek::test {

// A shipped player at the top of everything that the game can give him: every college specialty, every training
// track to its end, the defense training, a favourite player's level-up, all-star level and a full potential.
inline std::shared_ptr<BasketballPlayer> AtTheCap(const std::shared_ptr<BasketballPlayer>& shipped) {
    auto player = serial::DeepCopy(shipped);
    if (player->BaseFieldGoalPercentage == 0) player->CalculateBaseStats();
    for (const int specialty : {UniversityData::STRATEGY_SHOOTING, UniversityData::STRATEGY_REBOUNDS,
                                UniversityData::STRATEGY_ASSISTS, UniversityData::STRATEGY_DEFENSE}) {
        player->ApplyUniversitySpecialty(specialty);
    }
    using Type = BasketballPlayer::TrainingType;
    for (int step = 0; step < BasketballPlayer::MAX_SHOOTING_LEVEL; ++step) {
        for (const Type type : {Type::Shooting, Type::Rebounds, Type::Assists, Type::Defense})
            player->TrainPlayer(type);
    }
    player->TrainDefense(false);
    player->TrainPlayer();  // the favourite player's shooting level
    player->playerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    player->potential = SportsPlayer::MAX_POTENTIAL;
    player->PotentialBonus = SportsPlayer::MAX_POTENTIAL;
    return player;
}

// The best fifteen legends that ship, each at the cap.
inline BasketballTeam LegendsAtTheCap() {
    BasketballTeam team("Orvik", "Legends", "#2255AA");
    team.logo = "hares";
    const auto& legends = BasketballDataContainer::Instance().getExistingPlayers().at(SportsTeam::FREE_AGENTS_NAME);
    for (const auto& legend : legends) {
        if (std::ssize(team.ListPlayers) == BasketballTeam::MAX_PLAYERS_COUNT) break;
        team.ListPlayers.push_back(AtTheCap(legend));
    }
    return team;
}

// Every number of every player set to `figure`, but for the position, which another check looks at.
inline void SetEveryFigure(BasketballTeam& team, double figure) {
    using serial::Shape;
    const auto set = [figure](auto& self, serial::Value value) -> void {
        switch (value.shape.kind) {
            case Shape::Kind::Int: value.As<int>() = static_cast<int>(figure); break;
            case Shape::Kind::Int64: value.As<std::int64_t>() = static_cast<std::int64_t>(figure); break;
            case Shape::Kind::Float: value.As<float>() = static_cast<float>(figure); break;
            case Shape::Kind::Double: value.As<double>() = figure; break;
            case Shape::Kind::Struct:
                serial::ForEachField(value, [&](const serial::Field& field) { self(self, serial::ValueOf(field)); });
                break;
            default: break;
        }
    };
    for (const auto& player : team.ListPlayers) {
        const int position = player->Position;
        set(set, serial::Value::Of(*player));
        player->Position = position;
    }
}

}  // namespace torvek::test
