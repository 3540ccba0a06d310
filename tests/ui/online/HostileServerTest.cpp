#include <climits>
#include <cstdint>
#include <filesystem>

#include "online/DovrinService.h"
#include "platform/Log.h"
#include "tests/ui/online/support/OnlineTest.h"

namespace torvek::test {
namespace {

// A server that a setting names may say anything. The screens show and keep only what can be.
class HostileServer : public OnlineTest {
protected:
    HostileServer() {
        server.account.Elo = 1337;
        server.account.LeagueIndex = 2;
        server.account.DivisionIndex = 1;
        server.account.Energy = 4;
        server.account.ContestEnergy = 2;
        server.account.FranchiseId = 1;
        server.account.BattlePassXp = 200;
        server.account.TeamName = "Owls";
        server.tournament.isEnabled = true;
        server.tournament.week = 12;
    }

    // Back from a screen above, the hub asks again for the account and the tournament.
    void AskAgain() {
        game.Tap("Leaderboards");
        game.Back();
    }

    static std::uintmax_t StoredAccountSize(const std::filesystem::path& data) {
        return std::filesystem::file_size(data / "KTZ20" / "Save" /
                                          (std::string(DovrinService::PREFS_LOGGED_USER) + ".binary"));
    }
};

// Numbers that cannot be refuse the reply, as a malformed one: the hub keeps the account that it had, and so does the
// battle pass, instead of "2147483647 pts", "-7" or "-100/0".
TEST_F(HostileServer, AnAccountOrATournamentThatCannotBeIsNotShownNorKept) {
    OpenHub();
    ASSERT_TRUE(game.Shows("1337 pts"));

    server.account.Energy = INT_MAX;
    server.account.Elo = INT_MAX;
    server.account.WorldwideRank = INT_MAX;
    server.account.ContestEnergy = -7;
    server.account.LeagueIndex = 99;
    server.account.DivisionIndex = -1;
    server.account.BattlePassXp = -100;
    server.tournament.endDate = INT64_MAX;
    server.tournament.week = INT_MIN;
    AskAgain();
    EXPECT_TRUE(HasLoggedAFailure());
    EXPECT_TRUE(game.Shows("1337 pts"));
    EXPECT_TRUE(game.Shows("Elite · Division 1"));
    EXPECT_FALSE(game.Shows("2147483647"));
    EXPECT_THAT(game.TextOf("ContestEnergy"), testing::StartsWith("2 "));
    EXPECT_EQ(DovrinService::GetUserAccount()->Elo, 1337);
    EXPECT_EQ(DovrinService::GetTournamentInfo()->week, 12);

    game.Tap("BattlePass");
    ASSERT_EQ(game.Screen(), "MP/BattlePassScreen");
    EXPECT_TRUE(game.Shows("Battle pass · week 12"));
    EXPECT_FALSE(game.Shows("week -"));
    EXPECT_THAT(game.TextOf("PassXp"), testing::StartsWith("200/"));
}

// A name from the server reaches the screen and the device bounded and without control or direction characters.
TEST_F(HostileServer, NamesAreShownAndKeptCleanAndBounded) {
    OpenHub();
    const std::uintmax_t honestSize = StoredAccountSize(folder.path);

    server.account.gamerTag = std::string(1'000'000, 'Z');
    server.account.TeamName = "Ow\x1b[31m\a" + std::string(1, '\0') + "ls\u202E\u200F";
    server.account.TeamCity = "Hal\u2066den\x7f";
    std::vector<std::string> logged;
    const Log::Observer observer([&](const Log::Entry& entry) { logged.emplace_back(entry.text); });
    AskAgain();
    EXPECT_EQ(game.TextOf("GamerTag"), std::string(32, 'Z'));
    EXPECT_EQ(DovrinService::GetUserAccount()->gamerTag, std::string(32, 'Z'));
    EXPECT_EQ(DovrinService::GetUserAccount()->TeamName, "Ow[31mls");
    EXPECT_EQ(DovrinService::GetUserAccount()->TeamCity, "Halden");
    EXPECT_LT(StoredAccountSize(folder.path), honestSize + 200);
    for (const std::string& line : logged) EXPECT_EQ(line.find_first_of("\a\x1b"), std::string::npos) << line;
}

}  // namespace
}  // namespace torvek::test
