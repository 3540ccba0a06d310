/*
 * Generates a striker and a goalkeeper whose skills leave nothing to chance, compares their
 * ratings and prices with exact numbers, and then lets them meet in the duel helpers.
 */
#include <gtest/gtest.h>

#include "engine/football/soccer/SoccerGame.h"
#include "platform/serial/Serial.h"

namespace torvek {
namespace {

TEST(Soccer, PlayersAreGeneratedPricedSavedAndDuel) {
    constexpr double GIFTED = 1000;  // every skill is drawn as 99
    const auto striker = SoccerPlayer::GeneratePlayer("Ansa", SoccerPlayer::PositionType::Attack, 0, GIFTED);
    // FromBinary builds a new object, so a skill that the binary form lost would show in the
    // keeper's numbers below.
    const auto keeper = serial::FromBinary<std::shared_ptr<SoccerPlayer>>(
        serial::ToBinary(SoccerPlayer::GeneratePlayer("Borr", SoccerPlayer::PositionType::Goalkeeper, 1, GIFTED)));

    EXPECT_EQ(std::pair(striker->DefenseRating, striker->GoalkeeperRating), std::pair(69, 0));
    EXPECT_EQ(std::pair(keeper->GetPlayerRating(), keeper->GoalkeeperRating), std::pair(126, 99));
    EXPECT_EQ(std::pair(striker->GetPlayerPrice(), keeper->GetPlayerPrice()), std::pair(20, 111));
    EXPECT_TRUE(SoccerGameHelper::TryToDodgeDefender(*striker, *keeper));
    EXPECT_FALSE(SoccerGameHelper::TryToKickToGoal(*keeper, *keeper));
    EXPECT_THROW(keeper->FinishGame(true, true, 0), std::logic_error);
}

}  // namespace
}  // namespace torvek
