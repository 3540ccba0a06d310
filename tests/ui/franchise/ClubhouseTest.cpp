/*
 * Drives the clubhouse and the screens behind its tiles through scripted taps, then checks both
 * the words on the screen and the model underneath. A test first lets Autoplay bring a career to
 * some moment, then writes the state it needs straight into the shared singletons, and only then
 * opens the screen that has to show it. The fixture's accessors reach those singletons, and its
 * helpers open a tile, with or without a restart before it. Where something has to last, the test
 * restarts the game and looks again.
 */
#include <QQuickItem>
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
#include "engine/core/model/GameScore.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "online/BackendService.h"
#include "platform/serial/Serial.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/NavigationArgs.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/game_result/GameScoreScreen.h"

namespace torvek {
namespace {

// The accessors look their object up anew on each call and dereference the answer without a check,
// so they need a career that Autoplay has already started.
class Clubhouse : public test::ScreenTest {
protected:
    static BasketballSeason& League() { return *BasketballDataContainer::Instance().GetSeason(); }
    static BasketballTeam& Coached() { return *League().getTeamById(DataContainer::Instance().getPlayerTeamId()); }
    static PlayerProfile& Coach() { return *DataContainer::Instance().GetPlayer(); }
    static UniversityData& Program(int id) { return *UniversityEngine::GetInstance().GetUniversityById(id); }

    // A script holds one step per line, and the tile is given by its object name, not by the words
    // shown on it.
    void Open(std::string_view tile) { game.Run("tap ClubhouseTab \n tap " + std::string(tile)); }
    // The restart comes first, so what the screen then shows has to come through a fresh start and
    // not from a screen that was still open.
    void Reopen(std::string_view tile) {
        game.Run("restart \n tap Continue");
        Open(tile);
    }

    // Every file of the data folder, by its path, with its bytes.
    std::map<std::string, std::string> Files() const {
        // Two of these maps are equal only if the same paths hold the same bytes, so one
        // comparison catches a file that was added, removed or rewritten.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
            if (!entry.is_regular_file()) continue;
            std::ostringstream bytes;
            // Binary mode keeps line ends as they are on disk. An empty file puts nothing into the
            // stream and sets its fail bit, but str() still gives the empty string that should be
            // stored.
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files[entry.path().string()] = bytes.str();
        }
        return files;
    }
};

// One grid, one size of tile: at the phone's width and the tablet's, every tile is as wide and as tall as the first,
// and the tiles of a row stand level, whatever the words on them and above them.
TEST_F(Clubhouse, EveryTileHasOneSizeAndEachRowStandsLevel) {
    game.Autoplay("day 0");
    game.Tap("ClubhouseTab");
    const std::vector<std::vector<std::string>> sections = {
        {"FrontOffice", "Roster", "FreeAgents", "Search", "Trades", "Draft"},
        {"Stadium", "FarmTeam", "Training", "Colleges", "Schedule", "StreetGames"},
        {"Awards", "HallOfFame", "History", "Legends", "Rivalry", "DailyBonus", "CareerLeaderboards"},
    };
    // The first pair spells out its type so that the second can be plain braces.
    for (const auto& [width, height] : {std::pair{390, 844}, {820, 1180}}) {
        game.Resize(width, height);
        // The rectangle is mapped to the scene because tiles may have different parents, and their
        // own coordinates could not be compared.
        const auto place = [&](const std::string& tile) {
            const auto* item = game.Screens().CurrentTemplate()->findChild<QQuickItem*>(QString::fromStdString(tile));
            return Require(item, tile).mapRectToScene(item->boundingRect());
        };
        // Measured again after each resize: tiles must match within one width, not between the
        // phone and the tablet.
        const QRectF first = place("FrontOffice");
        for (const auto& tiles : sections) {
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                SCOPED_TRACE(tiles[i] + " at " + std::to_string(width));
                const QRectF tile = place(tiles[i]);
                EXPECT_NEAR(tile.width(), first.width(), 1) << "a pixel at most, where the width does not divide";
                EXPECT_NEAR(tile.height(), first.height(), 1);
                // Three tiles make a row, so i % 3 is the column and a tile is compared with its
                // left neighbour. Index 3 begins a new row and is not held against index 2;
                // CareerLeaderboards, at index 6, stands alone.
                if (i % 3 > 0) {
                    EXPECT_NEAR(tile.top(), place(tiles[i - 1]).top(), 0.5);
                }
            }
        }
    }
}

TEST_F(Clubhouse, TheCoachBefriendsACollegeCoachWithHisPointsAndKeepsIt) {
    game.Autoplay("day 0");
    // Going from level 1 to level 2 costs 2 of the 3 points, which leaves the 1 point checked
    // after the restart.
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

    // The single point left does not pay for the next level, so the sheet opens but its confirm
    // button stays shut.
    game.Tap("Befriend");
    EXPECT_FALSE(game.CanTap("ConfirmFriendship"));
}

TEST_F(Clubhouse, TheCostOfTheNextLevelAgreesWithItsCount) {
    game.Autoplay("day 0");
    Coach().FriendshipPoints = 1;
    // The price of a step is one more than the present level, so level 0 asks for 1 and level 1
    // for 2. The pair covers the singular and the plural of the word.
    const std::pair<int, const char*> cases[] = {{0, "The next level costs 1 friendship point, and you have 1."},
                                                 {1, "The next level costs 2 friendship points, and you have 1."}};
    Open("Colleges");
    for (const auto& [level, hint] : cases) {
        SCOPED_TRACE(level);
        Program(0).SetFriendship(level);
        game.Run("tap College1 \n tap Befriend");
        EXPECT_TRUE(game.Shows(hint));
        // One step back closes the sheet and the other leaves the college, so the next round
        // starts from the list and opens the page after the level was set.
        game.Run("back \n back");
    }
}

TEST_F(Clubhouse, OnlyOneCollegeCoachCanBeTheBestFriend) {
    game.Autoplay("day 0");
    // The step from 3 to 4 costs 4, and 15 - 4 = 11 remain. That is plenty, so the last refusal
    // can only come from the rule of one best friend, which program 0 already fills.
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

    // Holds program ids in the order of the list, ids counting from 0 and places from 1. The
    // promoted 10 and 11 take places 9 and 10, and the demoted 8 and 9 follow at 11 and 12. So
    // College9 is program 10, whose own page still says 11.
    const std::vector<int> listed{0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19};
    for (std::size_t place = 1; place <= listed.size(); ++place) {
        const std::string& name = UniversityEngine::GetInstance().GetMetadataById(listed[place - 1])->Name;
        // The space after the number matters: without it, an expected 1 would also match a line
        // that starts with 10.
        EXPECT_THAT(game.TextOf("College" + std::to_string(place)),
                    testing::StartsWith(std::to_string(place) + " " + name));
    }
    // The program's own page still tells its last ranking.
    game.Run("tap College9 \n expect Ranked 11 of 20");
}

TEST_F(Clubhouse, AStreetGameLeavesTheCareersFilesAsTheyWere) {
    game.Autoplay("day 3");
    Open("StreetGames");
    // Taken with the street screen already open, so the comparison covers the game and the way
    // back from it, not the steps that led there.
    const auto before = Files();
    game.Tap("StreetTeam0");
    game.Wait(120'000);
    // An ASSERT, because the Continue tapped next belongs to the result screen and the comparison
    // means nothing if the game has not ended.
    ASSERT_EQ(game.Screen(), "GameScoreScreen");
    game.Run("tap Continue \n expect Street games");
    EXPECT_EQ(Files(), before);
}

TEST_F(Clubhouse, AStreetGameWaitsUntilTheCoachHasFivePlayers) {
    game.Autoplay("offseason");
    // Four is one short of the five that a street game needs.
    Coached().ListPlayers.resize(4);
    Open("StreetGames");
    game.Run("tap StreetTeam3 \n expect needs five players");
    EXPECT_EQ(game.Screen(), "Blacktop/BlacktopScreen");
}

TEST_F(Clubhouse, TheStreetCourtsWaitForTheLeagueGameAndStayShutToACheater) {
    game.Autoplay("day 3");
    // Restarting a few seconds into the league game leaves it unfinished, which is the state that
    // shuts the courts.
    game.Run("tap PlayButton \n wait 4000 \n restart \n tap Continue \n expect Game in progress");
    Open("StreetGames");
    game.Expect("Finish your league game");
    // The league game is still open at this point, so the new message also shows that the cheater
    // mark is answered ahead of it.
    BackendService::Instance().UserReadOnlyData[BackendService::BACKEND_PROFILE_CHEATER_MARK] = "1";
    game.Run("wait 4000 \n tap StreetGames \n expect breach of the fair-play rules");
    EXPECT_EQ(game.Screen(), "ClubhouseScreen");
}

TEST_F(Clubhouse, TheScheduleOpensOnTheLastPlayedDayAndKeepsToTheStoredOnes) {
    game.Autoplay("day 10");
    // Days are shown from 1, so Day 10 is index 9 of the stored days, the last one that Autoplay
    // has played.
    game.Run("tap SeasonTab \n tap Schedule \n expect Day 10");
    const std::string coachTeam = Coached().teamCompleteName();
    EXPECT_THAT(game.TextOf("Game0"), testing::HasSubstr(coachTeam));
    game.Run("tap Game0 \n expect " + coachTeam + " \n back \n tap NextDay \n expect Day 11");
    // Day 11 has not been played, so there is no result to open and the tap leaves the schedule
    // where it is.
    game.Tap("Game0");
    EXPECT_EQ(game.Screen(), "Clubhouse/ScheduleScreen");

    const int lastDay = static_cast<int>(League().listGamedaysIds.size());
    // The screen stands on Day 11, so lastDay - 11 taps reach the end; with 20 stored days that
    // would be nine. Only there may the button refuse.
    for (int day = 11; day < lastDay; ++day) game.Tap("NextDay");
    game.Expect("Day " + std::to_string(lastDay));
    EXPECT_FALSE(game.CanTap("NextDay"));

    game.Autoplay("offseason");
    Open("Schedule");
    game.Expect("No games are scheduled");
}

// A win is celebrated once, when it ends: looked at again from the schedule, it is told but not celebrated.
TEST_F(Clubhouse, APastWinOpenedFromTheScheduleIsNotCelebratedAgain) {
    game.Autoplay("day 10");
    int won = -1;
    // Walks back from the last played day and stops at the most recent win, which keeps the number
    // of taps below small.
    for (int day = 9; day >= 0 && won < 0; --day) {
        for (const auto& score : League().GamesOfDay(day)) {
            if (score->getWinnerTeamId() == Coached().id) won = day;
        }
    }
    // Without a win, won stays -1 and the steps below would look for a day that does not exist.
    ASSERT_GE(won, 0) << "the coach has won a game in ten days";
    game.Run("tap SeasonTab \n tap Schedule \n expect Day 10");
    // Day indices count from 0 and labels from 1. If the win was at index 7, two taps lead from
    // Day 10 to Day 8, which is won + 1.
    for (int day = 9; day > won; --day) game.Tap("PreviousDay");  // it opens on the last played day
    game.Run("expect Day " + std::to_string(won + 1) + " \n tap Game0");
    // The cast to a reference throws if another screen is up, so the flags are read from a result
    // screen or not at all.
    const auto& result = dynamic_cast<GameScoreScreen&>(*game.Screens().CurrentScreen());
    EXPECT_TRUE(result.HasCoachWon.IsOn());
    EXPECT_FALSE(result.Celebrates.IsOn());
}

TEST_F(Clubhouse, AwardsCountTheTeamsTitlesAndTheRostersHonours) {
    game.Autoplay("season 2");
    auto& titles = Coached().listTeamTitles;
    // The cup appears twice and the conference once, so the room has to fold equal titles into one
    // line with ×2 and still print ×1 for a single one.
    titles = {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_CONFERENCE_CHAMPION,
              SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_ULVIK_AWARD};
    // Titles and levels are both reset, so nothing that Autoplay gave the players can stand in the
    // roster's part of the room.
    for (const auto& player : Coached().ListPlayers) {
        player->listTitles.clear();
        player->playerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    }
    Open("Awards");
    game.Run("expect League champion ×2 \n expect Coach of " + Coached().getTeamCompleteName(true));
    game.Run("expect Ulvik award, for a second \n expect Nobody on this roster \n expect Seasons on the bench ×2");
    EXPECT_FALSE(game.Shows("Coach of the year"));
    EXPECT_FALSE(game.Shows("Ostrand award, for"));
    game.Expect(" champion ×1");  // the conference, won once

    // Another team's room, as the roster screen opens it, still counts the user's own seasons.
    const auto& other = *League().ListTeams.at(League().ListTeams.front()->id == Coached().id ? 1 : 0);
    // The index above picks the first team that is not the coach's: 1 if his leads the list, 0
    // otherwise.
    game.Screens().LoadScreen("Clubhouse/AwardsScreen", true, AwardsArgs{other.id});
    game.Settle();
    game.Run("expect " + other.coachName + " \n expect Seasons on the bench ×2");
}

TEST_F(Clubhouse, HistoryAndHallOfFameShowThePlayedSeasons) {
    game.Autoplay("day 0");
    Open("History");
    game.Run("expect first season is still being written \n back \n tap HallOfFame \n expect hall is still empty");

    game.Autoplay("season 3");
    const auto history = DataContainer::Instance().GetSeasonHistory<BasketHistory>();
    // In the third season two are complete, and the one being played has no entry yet.
    ASSERT_EQ(history.size(), 2u);
    // A deep copy, so the titles given to the inductee do not appear on the roster's own player.
    const auto inductee = serial::DeepCopy(Coached().ListPlayers.at(0));
    inductee->listTitles = {BasketballPlayer::TITLE_ALL_STAR, BasketballPlayer::TITLE_ALL_STAR};
    League().AddPlayerToHallOfFame(Coached().id, inductee);

    // The coach's title is said as such, under his own team's name.
    history[0]->ChampionId = Coached().id;
    // Both seasons get this flag, so ChampionId alone decides between winning the title and making
    // the playoffs.
    history[0]->DidCoachMadePlayoffs = true;
    // The other champion is the club with the longest name, which a phone's row must still show whole.
    std::string otherId;
    for (const auto& team : League().ListTeams) {
        // The empty check stands first, so no team is looked up by an empty id. The comparison is
        // strict, so the first of two equally long names is kept.
        if (team->id != Coached().id &&
            (otherId.empty() ||
             team->teamCompleteName().size() > League().getTeamById(otherId)->teamCompleteName().size())) {
            otherId = team->id;
        }
    }
    history[1]->ChampionId = otherId;
    history[1]->DidCoachMadePlayoffs = true;
    // The blocking save ends before the History screen is opened, so the screen cannot run ahead
    // of the write.
    DataContainer::Instance().SaveSeasonHistoryBlocking(history);
    Open("History");
    for (int year : {0, 1}) {
        EXPECT_EQ(game.TextOf("Season" + std::to_string(year)), "Season " + std::to_string(year + 1));
        game.Expect(League().getTeamById(history[year]->ChampionId)->teamCompleteName());
    }
    EXPECT_EQ(game.TextOf("CoachRun0"), "You won the title");
    EXPECT_EQ(game.TextOf("CoachRun1"), "You made the playoffs");
    for (const auto& [width, height] : {std::pair{390, 844}, {820, 1180}}) {
        game.Resize(width, height);
        EXPECT_THAT(game.CutTexts(), testing::IsEmpty()) << width;
        EXPECT_EQ(game.TextOf("Champion1"), League().getTeamById(otherId)->teamCompleteName());
    }
    game.Run("back \n tap HallOfFame \n expect " + Coached().teamCompleteName() + " \n expect - All-Star ×2");
    EXPECT_FALSE(game.Shows("MVP"));
    game.Tap("HofPlayer" + inductee->name);
    EXPECT_EQ(game.Screen(), "PlayerDetailsScreen");
    game.Expect(inductee->name);
}

TEST_F(Clubhouse, TheAlbumKeepsALegendAfterHeLeavesTheRoster) {
    game.Autoplay("day 0");
    const auto& legends = BasketballDataContainer::Instance().getExistingPlayers()["Free Agents"];
    const auto legend = serial::DeepCopy(legends.at(0));
    // He has to be on the roster while the album is first opened, since his place in it is checked
    // again once he has gone.
    Coached().ListPlayers.push_back(legend);
    Open("Legends");
    game.Run("expect " + legend->name);
    EXPECT_EQ(game.TextOf("LegendsTotal"), "1/" + std::to_string(legends.size()));

    // Elements are compared as pointers, so this copy alone leaves the roster, not another player
    // of the same name.
    std::erase(Coached().ListPlayers, legend);
    Reopen("Legends");
    game.Expect(legend->name);
    // Exactly one entry: opening the album a second time must not collect him again.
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
    // No step back is needed, as the first tap was answered without leaving the clubhouse. The
    // story, the record and the secrets are all written before this tap, which opens the real
    // screen.
    game.Tap("Rivalry");
    game.Run("expect " + rival.teamCompleteName() + " \n expect 3-1 \n expect Respected \n expect 2 of 7 found");
    EXPECT_THAT(game.TextOf("Secret2"), testing::HasSubstr("veteran star"));
    EXPECT_THAT(game.TextOf("Secret5"), testing::HasSubstr("Row Z"));
    EXPECT_EQ(game.TextOf("Secret0"), "Still hidden.");
}

}  // namespace
}  // namespace torvek
