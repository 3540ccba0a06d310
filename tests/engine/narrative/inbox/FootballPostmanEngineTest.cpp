/*
 * Exercises two kinds of football message, the nickname and the trade deadline, through the inbox
 * engine and an in-memory store. A test puts a single template in the matching list so that only
 * one text can go out, calls the send method, then checks the newest stored message.
 */
#include <gmock/gmock.h>

#include "engine/core/DataContainer.h"
#include "engine/core/narrative/PersonaNickname.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/narrative/inbox/FootballPostmanEngine.h"
#include "tests/support/football/Teams.h"

namespace torvek::test {
namespace {

PostmanData::Templates Only(std::string sender, std::string body) {
    return {PostmanMessage({}, std::move(sender), "Subject", std::move(body), {}, {}, {}, false)};
}

struct FootballInboxTest : testing::Test {
    FootballInboxTest() {
        // DataContainer is a singleton, so a fresh saver for each test keeps earlier messages out.
        DataContainer::Instance().DataSaver = std::make_shared<MemoryDataSaver>();
        DataContainer::Instance().DataSaver->SetCurrentGameId("test");
        inbox.DeleteAllMessages();
    }

    PostmanMessage Last() { return inbox.GetListAllMessages().back(); }

    FootballPostmanEngine inbox;
    std::shared_ptr<FootballTeam> team = football::GeneratedTeam("Northgate", "Herons");
};

TEST_F(FootballInboxTest, NicknamesAndTheTradeDeadlineAreNewsUnderTheTemplatesSender) {
    inbox.postmanData.listNicknameMessages = Only("Desk", "NICKNAME");
    inbox.sendNicknameMessage(*team->listPlayers.front(), {.nickname = {"Snowplow", ""}, .category = {0, "", {}}});
    EXPECT_TRUE(Last().IsNews);

    // CITY stays as written in the sender, while COACH is filled in the body: "Last call, COACH"
    // becomes "Last call, Brown".
    inbox.postmanData.listTradeDeadlineMessages = Only("CITY Office", "Last call, COACH");
    team->coachName = "Brown";
    inbox.sendTradeDeadlineMessages(*team);
    EXPECT_EQ(Last().sender, "CITY Office");
    EXPECT_EQ(Last().body, "Last call, Brown");
    EXPECT_TRUE(Last().IsNews);
}

}  // namespace
}  // namespace torvek::test
