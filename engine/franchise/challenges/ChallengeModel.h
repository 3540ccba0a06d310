#pragma once

#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// The template from which a challenge is drawn.
struct ChallengeModel {
    enum class ChallengeType {
        SCORE_POINTS = 0,
        HR = 1,
        STRIKEOUTS = 2,
        COMPLETE_GAME = 3,
        STADIUM_EVENT = 4,
        TRAIN_PLAYER = 5,
        PLAY_X_GAMES = 6,
        PLAY_MP_GAMES = 7,
        PLAYER_WEEK_TITLE = 8,
        MVP_TITLE = 9,
        COTY_TITLE = 10,
        STARTER = 11,
        PLAY_SAGA_MODE = 12,
        PLAY_CONTEST_GAMES = 13,
        PLAY_ROAD_GAMES = 14,
        PASSING_YARDS = 15,
        RUSHING_YARDS = 16,
        THREE_POINTS = 17,
        REBOUNDS = 18,
        ASSISTS = 19,
    };

    // In training points, for the target `x`.
    int GetReward(int x) const;
    void Fields(serial::Visitor& field);

    std::string Title;
    std::string Description;  // " X " stands for the target
    ChallengeType Type = ChallengeType::SCORE_POINTS;
    float XFactor = 0;
    float XMinValue = 0;
    float XMaxValue = 0;  // left out, unless it equals XMinValue
    bool IsDaily = true;
    bool IsWeekly = true;
    int StarterId = -1;
    std::vector<int> UnlockedChallengeId;  // the starter steps that follow this one
};

SERIAL_ENUM(ChallengeModel::ChallengeType, "TorvekEngine20.Models.ChallengeModel+ChallengeType");
using ChallengeType = ChallengeModel::ChallengeType;

// A data asset of templates.
struct ChallengeModels {
    static constexpr char RESOURCE[] = "Data/challenges";
    static constexpr char STARTER_RESOURCE[] = "Data/starterChallenges";

    void Fields(serial::Visitor& field);

    std::vector<ChallengeModel> ListChallengeModels;
};

// The ids of the starter chain's steps. The asset decides their order.
namespace StarterStep {
inline constexpr int OPEN_LINEUP = 0;
inline constexpr int WIN_A_GAME = 1;
inline constexpr int OPEN_FRONT_OFFICE = 2;
inline constexpr int OPEN_FARM_TEAM = 3;
inline constexpr int PLAY_A_WEEK = 4;
inline constexpr int MARK_A_PROSPECT = 5;
inline constexpr int OPEN_AWARDS = 6;
inline constexpr int BUILD_A_SHOP = 7;
inline constexpr int BOOK_AN_EVENT = 8;
inline constexpr int REACH_MIDSEASON = 9;
inline constexpr int OPEN_HELP = 10;
}  // namespace StarterStep

}  // namespace torvek
