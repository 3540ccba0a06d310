/*
 * Sends baseball's mails one kind at a time and reads what lands in the inbox. A test puts a
 * single template into data, which refers to the inbox's own texts, sends, and looks at the newest
 * mail through Last(). The league gets the same inbox as its postman, so the constructor empties
 * it before a test begins.
 */
#include <gmock/gmock.h>

#include "engine/core/narrative/PostmanTags.h"
#include "engine/narrative/inbox/BaseballPostmanEngine.h"
#include "tests/support/Fixtures.h"
#include "tests/support/baseball/League.h"

namespace torvek::test {
namespace {

using namespace testing;

PostmanData::Templates Only(std::string body) {
    return {PostmanMessage({}, "Desk", "Subject", std::move(body), {}, {}, {}, false)};
}

class BaseballInbox : public Test {
protected:
    BaseballInbox() {
        inbox->DeleteAllMessages();
        // A middling morale for everyone, so that only the players a test changes have a reason to
        // write.
        for (const auto& player : team.Players()) player->morale = 50;
    }

    // On an empty inbox Count() - 1 wraps round to a huge index, which at() refuses with an
    // exception.
    PostmanMessage Last() const { return inbox->GetListAllMessages().at(Count() - 1); }
    std::size_t Count() const { return inbox->GetListAllMessages().size(); }

    // Declared first because league, data and team are all built from what stands above them.
    std::shared_ptr<BaseballPostmanEngine> inbox = std::make_shared<BaseballPostmanEngine>();
    BaseballLeague league{{.postman = inbox}};
    PostmanData& data = inbox->postmanData;
    BaseballTeam& team = *league.coachTeam;
};

TEST_F(BaseballInbox, PitchersComplainButKeepTheirGoodMoodsToThemselves) {
    data.listHappyPlayerMessages = Only("Happy");
    data.listAngryPlayerMessages = Only("Angry");
    BaseballPitcher& pitcher = *team.listPitchers[2];

    pitcher.morale = 95;
    inbox->sendHappyPlayerMessage(team);
    // A morale of 95 brings no mail because the player is a pitcher; the angry mail below comes
    // from the same man at 5.
    EXPECT_EQ(Count(), 0u);

    pitcher.morale = 5;
    inbox->sendAngryPlayerMessage(team);
    EXPECT_EQ(Last().tagId, pitcher.id);

    // A batter who is as unhappy comes first.
    team.listBatters[4]->morale = 10;
    // The pitcher's 5 is still lower than the batter's 10, so the choice does not simply go to the
    // lowest morale.
    inbox->sendAngryPlayerMessage(team);
    EXPECT_EQ(Last().tagId, team.listBatters[4]->id);
}

TEST_F(BaseballInbox, TheCoachOfTheYearMailSpeaksOfTheBestPlayerAsHeOrShe) {
    // HEA is also the end of UHEA. Filling it in first would leave "Uhe" where the capitalised
    // "He" belongs.
    data.listCoachOfTheYearMessages = Only("COACH of TEAM: UHEA made it, HEA and OWN club");
    team.coachName = "Ida Brandt";
    for (const int gender : {SportsPlayer::GENDER_FEMALE, SportsPlayer::GENDER_MALE}) {
        // Changes the whole team, so the pronoun is known whichever player counts as the best.
        team.SetGender(gender);
        inbox->sendCoachOfTheYearAwardMessage(team);
        EXPECT_THAT(Last().body, EndsWith(gender == SportsPlayer::GENDER_FEMALE ? "She made it, she and her club"
                                                                                : "He made it, he and his club"));
    }
}

TEST_F(BaseballInbox, FreeAgencyOpensInTheMailWithEveryPlayerListed) {
    data.listFreeAgencyOpening = Only("Open");
    const PlayerList players = team.Roster();
    inbox->sendFreeAgencyOpeningMessage(RefList<SportsPlayer>(players));
    EXPECT_FALSE(Last().IsNews);
    for (const auto& player : players) EXPECT_THAT(Last().body, HasSubstr(player->name));
}

TEST_F(BaseballInbox, ProjectionsFollowTheProjectedWinsAndDefendersLinkTheirArticle) {
    data.ListYearProjectionMessages = Only("Odds");
    inbox->SendYearProjectionsMessage(*league.season, team.id);
    // On equal projected wins ranges::max gives the first such team in ListTeams, and the mail has
    // to rank them the same way. The ">" pins the 1 to the start of an entry, right after a tag.
    const auto favourite = std::ranges::max(league.season->ListTeams, {}, &BaseballTeam::GetProjectedWins);
    EXPECT_THAT(Last().body, HasSubstr(">1." + favourite->teamCompleteName()));

    data.listDefenderYearMessages = Only("Gloves");
    inbox->SendDefendersOfYearMessage("article7");
    EXPECT_EQ(Last().body, "Gloves");
    EXPECT_EQ(Last().tagId, "article7");
    EXPECT_EQ(Last().tag, PostmanTags::DEFENSIVE_PLAYERS_YEAR_TAG);
}

}  // namespace
}  // namespace torvek::test
