/*
 * Fetches two computer clubs' teams from a running server through friendly calls, then plays them
 * against each other in this process to compare their strength.
 */
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/persistence/JsonConverter.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/basketball/Games.h"

namespace torvek::test {
namespace {

TEST_F(ServerTest, TheComputerClubsRangeFromWeakToStrong) {
    Start();
    Peer peer(server->Port(), "scout");
    peer.JoinMultiplayer("SCOUT01");
    const auto teamOf = [&](const std::string& tag) {
        const auto club = Peer::Read<DovrinUser>(peer.Post(std::string(multiplayer::PLAY_FRIENDLY) + tag));
        return JsonConverter::FromJson<std::shared_ptr<BasketballTeam>>(club.TeamAsJson);
    };
    const auto weakest = teamOf("CPU0001");
    const auto strongest = teamOf("CPU0032");
    ASSERT_TRUE(weakest && strongest);
    EXPECT_GE(weakest->ListPlayers.size(), 10u);

    InstallStrategies();
    constexpr int GAMES = 20;
    int strongWins = 0;
    for (int i = 0; i < GAMES; ++i) {
        // Fresh copies, so that nothing one game does to the players carries into the next.
        BasketballGame game(serial::DeepCopy(strongest), serial::DeepCopy(weakest), false, true);
        game.PlayToEnd();
        // Compared by id, since the game was given copies of the teams.
        strongWins += game.winnerTeam()->id == strongest->id;
    }
    // 20 * 3 / 4 is 15: up to five games may go the other way.
    EXPECT_GE(strongWins, GAMES * 3 / 4);
}

}  // namespace
}  // namespace torvek::test
