#include "engine/core/persistence/JsonConverter.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/basketball/Reach.h"

namespace torvek::test {
namespace {

using namespace multiplayer;

// The server asks of a lineup what the devices ask of an opponent: a team that no player of the game could field is
// refused before anyone draws it.
TEST_F(ServerTest, ALineupBeyondWhatTheGameMakesIsRefusedAndTheBestOneIsKept) {
    Start();
    Peer host(server->Port(), "host");
    Peer guest(server->Port(), "guest");
    host.JoinMultiplayer("HOST001");
    guest.JoinMultiplayer("GUEST01");
    const auto upload = [&](const BasketballTeam& team) {
        return Peer::Read<MpApiResponse>(host.Post(LINEUP, {{"team", JsonConverter::ToJson(team)}, {"meta", "3"}}));
    };

    BasketballTeam everything = LegendsAtTheCap();
    SetEveryFigure(everything, 1'000'000);
    const MpApiResponse huge = upload(everything);
    EXPECT_FALSE(huge.success);
    EXPECT_EQ(huge.message, "A player of the opponent's team has a figure that no player reaches: playerLevel");

    BasketballTeam justOver = LegendsAtTheCap();
    justOver.ListPlayers[3]->BaseStealsPerGame = BasketballPlayer::Reach::STEALS_PER_GAME + 0.01;
    EXPECT_FALSE(upload(justOver).success);
    EXPECT_FALSE(host.Me().HasTeam);
    EXPECT_EQ(guest.Post(std::string(PLAY_FRIENDLY) + "HOST001")->status, 404) << "nothing to draw";

    const BasketballTeam best = LegendsAtTheCap();
    EXPECT_TRUE(upload(best).success);
    const auto opponent = Peer::Read<DovrinUser>(guest.Post(std::string(PLAY_FRIENDLY) + "HOST001"));
    EXPECT_EQ(opponent.TeamAsJson, JsonConverter::ToJson(best));
}

}  // namespace
}  // namespace torvek::test
