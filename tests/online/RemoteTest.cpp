/*
 * Checks what RemoteTeam::Read makes of another user's team and how RemoteArt maps names to
 * shipped art. Most cases build a good team, spoil one thing, write it as JSON and read it back
 * under the id "our-team". Three outcomes are told apart: looks and names are repaired, blank
 * input gives a null team, and anything the match engine could not play throws InvalidError.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/remote/RemoteArt.h"
#include "online/remote/RemoteTeam.h"
#include "platform/Resources.h"

namespace torvek {
namespace {

class Remote : public testing::Test {
protected:
    // Runs before each test body, so the sport is chosen before any team is built or art looked
    // up.
    Remote() { Resources::SetSport("basketball"); }

    static BasketballTeam Team() {
        BasketballTeam team("Orvik", "Herons", "#2255AA");
        team.logo = "hares";
        for (int slot = 0; slot < 8; ++slot) {
            team.AddRandomPlayer(DataContainer::Instance().getListLastNames(), SportsPlayer::PLAYER_LEVEL_NORMAL,
                                 BasketballPlayer::COEFF_BY_LEVEL, slot % BasketballPlayer::POSITION_COUNT);
        }
        team.OrganizePositions();
        return team;
    }
};

TEST_F(Remote, APlayableTeamComesThroughWithShippedArt) {
    BasketballTeam team = Team();
    const auto read = RemoteTeam::Read(JsonConverter::ToJson(team), "our-team");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ListPlayers.size(), 8u);
    EXPECT_EQ(read->logo, "hares");
    EXPECT_EQ(read->color, "#2255aa");

    team.logo = "../../../etc/passwd";
    team.color = "red; background: url(x)";
    const auto cleaned = RemoteTeam::Read(JsonConverter::ToJson(team), "our-team");
    // The expected art is whatever an empty name gives, so the test holds without naming the
    // default.
    EXPECT_EQ(cleaned->logo, RemoteArt::Logo(""));
    EXPECT_EQ(cleaned->color, RemoteArt::Color(""));

    // The bell and the text-direction mark are dropped before the cut: "Herons" is 6 characters
    // and 58 x's follow, 64 in all. In the player's name the escape character goes, but the "[5m"
    // behind it stays as plain text.
    team.name = "Her\aons\u202E" + std::string(100'000, 'x');
    team.ListPlayers[0]->name = "Va\x1b[5mnek\u2067";
    const auto named = RemoteTeam::Read(JsonConverter::ToJson(team), "our-team");
    EXPECT_EQ(named->name, "Herons" + std::string(58, 'x'));
    EXPECT_EQ(named->ListPlayers[0]->name, "Va[5mnek");

    // Having no team is not a fault, so these return null where a malformed text throws.
    for (const char* nothing : {"", "null", " \n "}) EXPECT_EQ(RemoteTeam::Read(nothing, "our-team"), nullptr);
}

// Each of these would reach the match engine as something that it cannot play.
TEST_F(Remote, ATeamThatCannotBePlayedIsRefused) {
    const std::pair<const char*, std::function<void(BasketballTeam&)>> faults[] = {
        {"four players", [](BasketballTeam& team) { team.ListPlayers.resize(4); }},
        {"an empty place", [](BasketballTeam& team) { team.ListPlayers[2] = nullptr; }},
        {"no such offense", [](BasketballTeam& team) { team.MainOffenseStrategy = 99; }},
        {"no such defense", [](BasketballTeam& team) { team.SecondaryDefenseStrategy = 0; }},
        {"no such rotation",
         [](BasketballTeam& team) { team.ThirdQuarterRotationStrategy = BasketballTeam::RotationStrategy(17); }},
        {"no such position", [](BasketballTeam& team) { team.ListPlayers[0]->Position = 7; }},
        {"our own id", [](BasketballTeam& team) { team.id = "our-team"; }},
        // The engine adds a player's shots up in plain integers.
        {"a figure no team has", [](BasketballTeam& team) { team.ListPlayers[3]->Career3FieldGoalsMade = 2147483647; }},
        {"a negative figure no team has", [](BasketballTeam& team) { team.ListPlayers[1]->morale = -5'000'000; }},
        {"money no team has", [](BasketballTeam& team) { team.teamMoney = 1e300; }},
    };
    // Each fault is put into a fresh team, so a refusal can be traced to that one change, named by
    // `what`.
    for (const auto& [what, damage] : faults) {
        BasketballTeam team = Team();
        damage(team);
        EXPECT_THROW(RemoteTeam::Read(JsonConverter::ToJson(team), "our-team"), RemoteTeam::InvalidError) << what;
    }

    std::string infinite = JsonConverter::ToJson(Team());
    // 20 is the length of the key with its quotes and colon, so `number` is where the value
    // starts. The value up to the next comma becomes 1e999, which is too large for a double and so
    // is written straight into the text.
    const auto number = infinite.find("\"BasePointsPerGame\":") + 20;
    infinite.replace(number, infinite.find(',', number) - number, "1e999");
    for (const std::string& rubbish :
         {infinite, std::string("{\"ListPlayers\":7}"), std::string("<html>"), std::string("[1,2]")}) {
        EXPECT_THROW(RemoteTeam::Read(rubbish, "our-team"), RemoteTeam::InvalidError) << rubbish.substr(0, 40);
    }
}

TEST_F(Remote, ArtIsLookedUpInTheShippedSet) {
    EXPECT_EQ(RemoteArt::Logo("Hares"), "hares");
    // A path, a file ending, a line break inside the name or a prefix each spoils the match,
    // though a mere difference in case, as in "Hares", does not.
    for (const char* strange : {"", "nothing_like_it", "../teams/hares", "hares.svg", "ha\nres", "ic_team_hares"}) {
        EXPECT_EQ(RemoteArt::Logo(strange), RemoteArt::Logo("")) << strange;
    }
    EXPECT_EQ(RemoteArt::City("Kansas City"), "Kansas City");
    EXPECT_EQ(RemoteArt::City("../../Kansas City"), RemoteArt::City(""));
    EXPECT_EQ(RemoteArt::Color("AABBCC"), "#aabbcc");
    EXPECT_EQ(RemoteArt::Color("#aabbcc"), "#aabbcc");
    // Too short, too long, not hexadecimal, and six characters of which the last is a quote: a
    // colour needs exactly six hex digits, with or without the '#'.
    for (const char* strange : {"", "#abc", "#aabbccdd", "zzzzzz", "#aabbc'"}) {
        EXPECT_EQ(RemoteArt::Color(strange), RemoteArt::Color("")) << strange;
    }
}

}  // namespace
}  // namespace torvek
