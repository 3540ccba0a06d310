#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketHistory.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/IDataSaver.h"
#include "franchise/colleges/UniversityEngine.h"
#include "online/BackendService.h"
#include "platform/serial/Serial.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/NavigationArgs.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

class Clubhouse : public test::ScreenTest {
protected:
    static BasketballSeason& League() { return *BasketballDataContainer::Instance().GetSeason(); }
    static BasketballTeam& Coached() { return *League().getTeamById(DataContainer::Instance().getPlayerTeamId()); }
    static PlayerProfile& Coach() { return *DataContainer::Instance().GetPlayer(); }
    static UniversityData& Program(int id) { return *UniversityEngine::GetInstance().GetUniversityById(id); }

    void Open(std::string_view tile) { game.Run("tap ClubhouseTab \n tap " + std::string(tile)); }
    void Reopen(std::string_view tile) {
        game.Run("restart \n tap Continue");
        Open(tile);
    }

    // Every file of the data folder, by its path, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
            if (!entry.is_regular_file()) continue;
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files[entry.path().string()] = bytes.str();
        }
        return files;
    }
};

TEST_F(Clubhouse, TheCoachBefriendsACollegeCoachWithHisPointsAndKeepsIt) {
    game.Autoplay("day 0");
    Coach().FriendshipPoints = 3;
    Program(0).SetFriendship(1);
    Open("Colleges");
    game.Run("tap College1 \n expect Acquaintance \n tap Befriend \n expect costs 2 friendship points");
    game.Run("tap ConfirmFriendship \n expect closer to this program");

    Reopen("Colleges");
    game.Run("tap College1 \n expect To you: Colleague");
    EXPECT_EQ(Program(0).Friendship(), 2);
    EXPECT_EQ(Coach().FriendshipPoints, 1);
    // Both specialties are told from the second level on.
    EXPECT_NE(game.TextOf("SecondSpecialty"), "Unknown");

    game.Tap("Befriend");
    EXPECT_FALSE(game.CanTap("ConfirmFriendship"));
}

TEST_F(Clubhouse, OnlyOneCollegeCoachCanBeTheBestFriend) {
    game.Autoplay("day 0");
    Coach().FriendshipPoints = 15;
    Program(0).SetFriendship(UniversityData::MAX_FRIENDSHIP);
    Program(1).SetFriendship(3);
    Open("Colleges");
    game.Run("tap College1 \n tap Befriend \n expect could not be closer \n back");
    game.Run("tap College2 \n tap Befriend \n tap ConfirmFriendship \n tap Befriend \n expect only one is allowed");
    EXPECT_EQ(Program(1).Friendship(), 4);
    EXPECT_EQ(Coach().FriendshipPoints, 11);
}

// Between the yearly moves and the next draft the two promoted programs share their stored ranking.
TEST_F(Clubhouse, TheCollegeListNumbersEachProgramOnceAfterTheYearlyMoves) {
    game.Autoplay("day 0");
    for (const int id : {9, 8}) Program(id).DemoteToSecondLeague("Successor");
    for (const int id : {10, 11}) Program(id).PromoteToNewLeague();
    Open("Colleges");

    const std::vector<int> listed{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19};
    for (std::size_t place = 1; place <= listed.size(); ++place) {
        const std::string& name = UniversityEngine::GetInstance().GetMetadataById(listed[place - 1])->Name;
        EXPECT_THAT(game.TextOf("College" + std::to_string(place)),
                    testing::StartsWith(std::to_string(place) + " " + name));
    }
    // The program's own page still tells its last ranking.
    game.Run("tap College9 \n expect Ranked 11 of 20");
}

TEST_F(Clubhouse, AStreetGameLeavesTheCareersFilesAsTheyWere) {
    game.Autoplay("day 3");
    Open("StreetGames");
    const auto before = Files();
    game.Tap("StreetTeam0");
    game.Wait(120'000);
    ASSERT_EQ(game.Screen(), "GameScoreScreen");
    game.Run("tap Continue \n expect Street games");
    EXPECT_EQ(Files(), before);
}

TEST_F(Clubhouse, TheStreetCourtsWaitForTheLeagueGameAndStayShutToACheater) {
    game.Autoplay("day 3");
    game.Run("tap PlayButton \n wait 4000 \n restart \n tap Continue \n expect Game in progress");
    Open("StreetGames");
    game.Expect("Finish your league game");
    BackendService::Instance().UserReadOnlyData[BackendService::BACKEND_PROFILE_CHEATER_MARK] = "1";
    game.Run("wait 4000 \n tap StreetGames \n expect breach of the fair-play rules");
    EXPECT_EQ(game.Screen(), "ClubhouseScreen");
}

TEST_F(Clubhouse, TheScheduleOpensOnTheLastPlayedDayAndKeepsToTheStoredOnes) {
    game.Autoplay("day 10");
    game.Run("tap SeasonTab \n tap Schedule \n expect Day 10");
    const std::string coachTeam = Coached().teamCompleteName();
    EXPECT_THAT(game.TextOf("Game0"), testing::HasSubstr(coachTeam));
    game.Run("tap Game0 \n expect " + coachTeam + " \n back \n tap NextDay \n expect Day 11");
    game.Tap("Game0");
    EXPECT_EQ(game.Screen(), "Clubhouse/ScheduleScreen");

    const int lastDay = static_cast<int>(League().listGamedaysIds.size());
    for (int day = 11; day < lastDay; ++day) game.Tap("NextDay");
    game.Expect("Day " + std::to_string(lastDay));
    EXPECT_FALSE(game.CanTap("NextDay"));

    game.Autoplay("offseason");
    Open("Schedule");
    game.Expect("No games are scheduled");
}

TEST_F(Clubhouse, AwardsCountTheTeamsTitlesAndTheRostersHonours) {
    game.Autoplay("season 2");
    auto& titles = Coached().listTeamTitles;
    titles = {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_CONFERENCE_CHAMPION,
              SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_ULVIK_AWARD};
    for (const auto& player : Coached().ListPlayers) {
        player->listTitles.clear();
        player->playerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    }
    Open("Awards");
    game.Run("expect League champion*2 \n expect Coach of " + Coached().getTeamCompleteName(true));
    game.Run("expect Ulvik award, for a second \n expect Nobody on this roster \n expect Seasons on the bench: 2");
    EXPECT_FALSE(game.Shows("Coach of the year"));
    EXPECT_FALSE(game.Shows("Ostrand award, for"));
    EXPECT_FALSE(game.Shows("Conference champion*"));  // won once

    // Another team's room, as the roster screen opens it, still counts the user's own seasons.
    const auto& other = *League().ListTeams.at(League().ListTeams.front()->id == Coached().id ? 1 : 0);
    game.Screens().LoadScreen("Clubhouse/AwardsScreen", true, AwardsArgs{other.id});
    game.Settle();
    game.Run("expect " + other.coachName + " \n expect Seasons on the bench: 2");
}

TEST_F(Clubhouse, HistoryAndHallOfFameShowThePlayedSeasons) {
    game.Autoplay("day 0");
    Open("History");
    game.Run("expect first season is still being written \n back \n tap HallOfFame \n expect hall is still empty");

    game.Autoplay("season 3");
    const auto history = DataContainer::Instance().GetSeasonHistory<BasketHistory>();
    ASSERT_EQ(history.size(), 2u);
    const auto inductee = serial::DeepCopy(Coached().ListPlayers.at(0));
    inductee->listTitles = {BasketballPlayer::TITLE_ALL_STAR, BasketballPlayer::TITLE_ALL_STAR};
    League().AddPlayerToHallOfFame(Coached().id, inductee);

    Open("History");
    for (int year : {0, 1}) {
        EXPECT_EQ(game.TextOf("Season" + std::to_string(year)), "Season " + std::to_string(year + 1));
        game.Expect(League().getTeamById(history[year]->ChampionId)->teamCompleteName());
    }
    game.Run("back \n tap HallOfFame \n expect " + Coached().teamCompleteName() + " \n expect - 2*All-Star");
    EXPECT_FALSE(game.Shows("MVP"));
    game.Tap("HofPlayer" + inductee->name);
    EXPECT_EQ(game.Screen(), "PlayerDetailsScreen");
    game.Expect(inductee->name);
}

TEST_F(Clubhouse, TheAlbumKeepsALegendAfterHeLeavesTheRoster) {
    game.Autoplay("day 0");
    const auto& legends = BasketballDataContainer::Instance().getExistingPlayers()["Free Agents"];
    const auto legend = serial::DeepCopy(legends.at(0));
    Coached().ListPlayers.push_back(legend);
    Open("Legends");
    game.Run("expect " + legend->name);
    EXPECT_EQ(game.TextOf("LegendsTotal"), "1/" + std::to_string(legends.size()));

    std::erase(Coached().ListPlayers, legend);
    Reopen("Legends");
    game.Expect(legend->name);
    EXPECT_EQ(Coach().ListLegendaryPlayersCollected, std::vector{legend->uniqueId});
}

TEST_F(Clubhouse, TheRivalryOpensWithTheStoryAndTellsTheFoundSecrets) {
    game.Autoplay("day 0");
    Open("Rivalry");
    game.Expect("has not noticed you yet");

    Coach().CurrentChapter = 6;
    Coach().voskarReputation = 13;
    Coach().ListUnlockedSecrets = {2, 5};
    const auto& rival = *League().ListTeams.at(League().ListTeams.front()->id == Coached().id ? 1 : 0);
    Coached().rivalTeamId = rival.id;
    Coached().RivalryWins = 3;
    Coached().RivalryLosses = 1;
    game.Tap("Rivalry");
    game.Run("expect " + rival.teamCompleteName() + " \n expect 3-1 \n expect Respected \n expect 2 of 7 found");
    EXPECT_THAT(game.TextOf("Secret2"), testing::HasSubstr("veteran star"));
    EXPECT_THAT(game.TextOf("Secret5"), testing::HasSubstr("Row Z"));
    EXPECT_EQ(game.TextOf("Secret0"), "Still hidden.");
}

}  // namespace
}  // namespace torvek
