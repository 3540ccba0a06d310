/*
 * Pins down how the basketball inbox stores messages and fills in their texts. InboxStore works on
 * a bare engine over a memory saver and reads results back through a second engine, which sees
 * only what was written. InboxMails plugs an engine into a league, usually swaps a template list
 * for one short text, calls a send method and compares the finished body. Mails that cannot be
 * filled must log an error and leave the inbox as it was.
 */
#include <gmock/gmock.h>

#include "engine/core/narrative/PersonaNickname.h"
#include "engine/narrative/inbox/BasketballPostmanEngine.h"
#include "tests/support/Fixtures.h"
#include "tests/support/basketball/League.h"

namespace torvek::test {
namespace {

using namespace testing;

constexpr bool MAIL = false;
constexpr bool NEWS = true;

PostmanData::Templates Only(std::string body) {
    return {PostmanMessage({}, "Desk", "Subject", std::move(body), {}, {}, {}, false)};
}

PostmanRefusalMessage Refusal(std::string body, bool isOutbid, bool isTalking) {
    return {{}, {}, "No", std::move(body), isOutbid, isTalking};
}

// What a restart would find.
std::vector<PostmanMessage> Saved() {
    return BasketballPostmanEngine().GetListAllMessages();
}

class InboxStore : public Test {
protected:
    InboxStore() {
        saver->SetCurrentGameId("first");
        DataContainer::Instance().DataSaver = saver;
    }

    void Fill(int count, bool isNews) {
        for (int i = 0; i < count; ++i) inbox.SendGenericMessage("Desk", std::to_string(i), "Text", {}, isNews);
    }

    std::shared_ptr<IDataSaver> saver = std::make_shared<MemoryDataSaver>();
    BasketballPostmanEngine inbox;
};

TEST_F(InboxStore, ExpandsOnlyTheBodyAndAppendsToWhatItsSlotHolds) {
    inbox.SendGenericMessage("{a|b}", "{c|d}", "{e|f}", "Trades", MAIL);
    // A second engine writes to the same slot. It has to load the first message before it saves,
    // or only one item would come back, and it must not hand out an id that the slot already
    // holds.
    BasketballPostmanEngine().SendGenericMessage("Desk", "Later", "Text", {}, NEWS);

    const auto saved = Saved();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].sender + saved[0].subject + saved[0].tag, "{a|b}{c|d}Trades");
    EXPECT_THAT(saved[0].body, AnyOf("e", "f"));
    EXPECT_NE(saved[0].id, saved[1].id);

    saver->SetCurrentGameId("second");
    EXPECT_THAT(Saved(), IsEmpty());
}

// The inbox holds 200 messages. One mail and 199 news items fill it, and one more news item pushes
// out the mail, which is the oldest.
TEST_F(InboxStore, DropsTheOldestItemEvenUnread) {
    Fill(1, MAIL);
    Fill(199, NEWS);
    EXPECT_TRUE(inbox.HasUnreadMessages(MAIL));
    Fill(1, NEWS);
    EXPECT_FALSE(inbox.HasUnreadMessages(MAIL));
    EXPECT_EQ(Saved().size(), 200u);
}

TEST_F(InboxStore, ShowsSixteenNewsItemsButMarksThemAll) {
    Fill(20, NEWS);
    Fill(20, MAIL);
    // Of twenty news items sixteen come back, the newest in front, while all twenty mails are
    // returned. MarkNewsAsRead() must still reach the four that were held back, so IsRead has to
    // equal IsNews for all forty saved items.
    const auto news = inbox.GetListMessagesForInbox(NEWS);
    ASSERT_EQ(news.size(), 16u);
    EXPECT_EQ(news.front().subject, "19");
    EXPECT_EQ(inbox.GetListMessagesForInbox(MAIL).size(), 20u);

    inbox.MarkNewsAsRead();
    for (const PostmanMessage& item : Saved()) EXPECT_EQ(item.IsRead, item.IsNews);

    // With the stored copy gone, a needless save would bring all forty items back.
    saver->Delete(BasePostmanEngine::PREFS_POSTMAN, true);
    inbox.MarkNewsAsRead();
    EXPECT_THAT(Saved(), IsEmpty()) << "nothing changed, so nothing is written";
}

TEST_F(InboxStore, MarksAndDeletesThroughCopiesAndKeepsTheNews) {
    Fill(3, MAIL);
    Fill(5, NEWS);
    const auto items = inbox.GetListAllMessages();
    // The flag decides whether the mark is saved at once. With false it stays in the engine's
    // memory; the next call with true writes the list, so items 0 and 1 both turn up as read.
    inbox.MarkAsRead(items[0], false);
    EXPECT_FALSE(Saved()[0].IsRead);
    inbox.MarkAsRead(items[1], true);
    EXPECT_TRUE(Saved()[0].IsRead && Saved()[1].IsRead);

    inbox.DeleteMessage(items[1]);
    EXPECT_EQ(Saved()[1].id, items[2].id);
    inbox.DeleteAllMessages();
    EXPECT_THAT(Saved(), AllOf(SizeIs(5), Each(Field(&PostmanMessage::IsNews, true))));
}

// Member order matters: league receives inbox, and the references after it point into these two,
// so both must be built first.
class InboxMails : public Test {
protected:
    InboxMails() {
        inbox->DeleteAllMessages();
        // Both names are traps. {a|b} would shrink to one letter if the name were expanded as a
        // template, and TEAMER contains TEAM, so filling tokens again after the name is in place
        // would damage it.
        team.coachName = "BROWN {a|b}";
        player.name = "TEAMER";
    }

    // On an empty inbox Count() - 1 wraps to the largest size_t and at() throws, so the test fails
    // instead of reading out of bounds.
    PostmanMessage Last() const { return inbox->GetListAllMessages().at(Count() - 1); }
    std::size_t Count() const { return inbox->GetListAllMessages().size(); }

    std::shared_ptr<BasketballPostmanEngine> inbox = std::make_shared<BasketballPostmanEngine>();
    League league{{.postman = inbox}};
    PostmanData& data = inbox->postmanData;
    BasketballTeam& team = *league.coachTeam;
    BasketballTeam& other = *league.season->ListTeams[1];
    BasketballPlayer& player = *team.ListPlayers[0];
};

TEST_F(InboxMails, NamesAreNeverReadAsTemplates) {
    // UHEA and OWN follow the player's gender; GENDER_FEMALE turns them into "She" and "her".
    data.ListInjuryReportMessages = Only("COACH: PLAYER, DAYS. UHEA hurt OWN knee.");
    player.InjuryDays = 12;
    player.Gender = SportsPlayer::GENDER_FEMALE;
    inbox->SendInjuryReport(team, player);
    EXPECT_EQ(Last().body, "BROWN {a|b}: TEAMER, 12. She hurt her knee.");

    data.listFreeAgencyOpening = Only("Open");
    BasketballPlayer& second = *team.ListPlayers[1];
    player.nickname = "{x|y}";
    player.age = second.age = 31;
    // Without a nickname the line must drop the quotes too, not print an empty pair.
    second.nickname.clear();
    inbox->sendFreeAgencyOpeningMessage({player, second});
    EXPECT_EQ(Last().body, "Open<br/><br/>TEAMER \"{x|y}\" - 31 years old<br/>" + second.name + " - 31 years old<br/>");
    EXPECT_TRUE(Last().IsNews);

    data.listNicknameMessages = Only("NICKNAME: TEXT");
    // TEXT is the exception to the rule for names: the category's text is itself a template, so
    // the PLAYER inside it is filled. The nickname comes from the player, since the one passed in
    // is empty.
    inbox->sendNicknameMessage(player, {.nickname = {}, .category = {0, "Ask PLAYER.", {}}});
    EXPECT_EQ(Last().body, "<b>{x|y}</b>: Ask <b>TEAMER</b>.");
}

TEST_F(InboxMails, ARefusalFitsTheStateOfTheTalks) {
    data.listRefusalMessagesForFreeAgent = {Refusal("no CITY", false, false), Refusal("BEST_OFFER_CITY?", false, false),
                                            Refusal("gone to BEST_OFFER_CITY", true, false),
                                            Refusal("bid again", true, true)};
    data.listRefusalMessagesForContractExtension = {Refusal("BEST_OFFER_CITY", true, false), Refusal("no", true, true)};
    const SportsContract offer(1, 5, false, false);
    const SportsContract extension(1, 5, true, false);
    const auto refuse = [&](const SportsContract& made, const SportsTeam* bidder, bool isTalking) {
        inbox->sendContractOfferRefusal(player, {}, team, made, bidder ? &offer : nullptr, bidder, isTalking);
        return Last().body;
    };

    // Several refusals can fit one state, so a single draw could be right by luck. The first case
    // has two candidates without another bid, and the one that names BEST_OFFER_CITY must be
    // passed over because there is no bidder to name.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(refuse(offer, nullptr, false), "no Montreal");
        EXPECT_EQ(refuse(offer, &other, false), "gone to " + other.city);
        EXPECT_EQ(refuse(offer, &other, true), "bid again");
        // No extension refusal fits this state. The engine falls back to "no", as the other text
        // needs a bidder's city.
        EXPECT_EQ(refuse(extension, nullptr, false), "no");
    }
    EXPECT_EQ(std::tuple(Last().sender, Last().tag, Last().tagId, Last().senderTeamId),
              std::tuple(player.name, "Contract extension", player.id, team.id));
}

TEST_F(InboxMails, OnlyStrongFeelingsAreWrittenDown) {
    // The limits are exclusive: 80 is not yet happy and 20 not yet angry, so nothing is sent until
    // 81 and 19 below.
    for (const auto& member : team.ListPlayers) member->morale = member->id == player.id ? 80 : 20;
    inbox->sendHappyPlayerMessage(team);
    inbox->sendAngryPlayerMessage(team);
    inbox->sendNewFreeAgentsMessage(team, {});
    EXPECT_EQ(Count(), 0u);

    player.morale = 81;
    team.ListPlayers[3]->morale = 19;
    team.ListPlayers[5]->morale = 0;
    inbox->sendHappyPlayerMessage(team);
    EXPECT_EQ(Last().tagId, player.id);
    inbox->sendAngryPlayerMessage(team);
    // Player 5 has the lower morale, 0 against 19, yet player 3 writes the mail, so the lowest
    // value does not decide.
    EXPECT_EQ(Last().tagId, team.ListPlayers[3]->id);
}

TEST_F(InboxMails, ProjectionsRankEveryTeamAndMarkTheCoach) {
    data.ListYearProjectionMessages = Only("Odds");
    inbox->SendYearProjectionsMessage(RefList<SportsTeam>{other, team}, team.id);
    EXPECT_EQ(Last().body, "Odds<br/><br/>1." + other.teamCompleteName() + "<br/><b>2.The Montreal Testers<br/></b>");

    inbox->SendYearProjectionsMessage(*league.season, {});
    const auto favourite = std::ranges::max(league.season->ListTeams, {}, &BasketballTeam::GetProjectedWins);
    // The leading ">" ends the previous line break. Without it "1." followed by the name would
    // also match inside "11." or "21.".
    EXPECT_THAT(Last().body, AllOf(HasSubstr(">1." + favourite->teamCompleteName()), HasSubstr(">30.The")));
}

TEST_F(InboxMails, CollegeRankingsNameWhoGoesUpAndDown) {
    // WINNERCOACH begins with WINNER, so the longer token has to be filled first or "COACH" would
    // be left behind.
    data.listUniversitiesRankingMessages = Only("WINNERCOACH WINNER DEMOTE1 DEMOTE2 PROMOTE1 PROMOTE2 RANKINGS2");
    std::vector<UniversityMetadata> metadatas(5);
    std::vector<UniversityData> programs;
    for (int id = 0; id < 5; ++id) {
        // The metadata is stored in reverse, id 4 at index 0, so a lookup by position instead of
        // by Id would give wrong names.
        metadatas[4 - id].Id = id;
        metadatas[4 - id].Name = std::string(1, "abcde"[id]);
        programs.emplace_back(id, "Boss" + std::to_string(id), id, id < 3);
    }
    const RefList<UniversityData> first = {programs[0], programs[1], programs[2]};
    inbox->SendUniversityRankingMessages(metadatas, first, {programs[3], programs[4]});
    // Demotion counts from the bottom of the first group (c, then b), promotion from the top of
    // the second (d, then e).
    EXPECT_EQ(Last().body, "Boss0 a c b d e 1. d\n2. e\n");

    // One program cannot fill both PROMOTE1 and PROMOTE2, so the mail is logged and the count
    // stays at 1.
    inbox->SendUniversityRankingMessages(metadatas, first, {programs[3]});
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(1));
    EXPECT_EQ(Count(), 1u);
}

TEST_F(InboxMails, DraftGradesGoToTheMailAndItsArticleAlike) {
    struct Newspaper : SilentKelvar {
        std::string CreateArticleAboutDraftRankings(const PersonaCommentator&, const std::string&,
                                                    const TextTemplate& article) override {
            text = article.Expand();
            return "link";
        }
        std::string text;
    } newspaper;
    data.listPostDraftRankingArticles = Only("PLAYER UNIVERSITY TEAM RANKING");
    player.universityId = 1;
    DraftPicksByTeam picks;
    picks[team.id] = {player};
    inbox->sendPostDraftRankingMessage(*league.persona, newspaper, picks, {other, team}, {80, 57}, team.id);

    const std::string& college = UniversityEngine::GetInstance().GetMetadataById(1)->Name;
    // Scores are shown against the best one, 80, which gives 80/80 and 57/80. The coach's own row
    // is bold.
    EXPECT_EQ(Last().body, "<b>TEAMER</b> <b>" + college + "</b> <b>the Montreal Testers</b> 1. " +
                               other.teamCompleteName() + " (80/80)<br/><b>2. The Montreal Testers (57/80)<br/></b>");
    EXPECT_EQ(newspaper.text, Last().body);
    EXPECT_EQ(Last().tagId, "link");
}

TEST_F(InboxMails, AMailWithNothingToSayIsLoggedAndLeftOut) {
    const auto grade = [&](const DraftPicksByTeam& picks) {
        inbox->sendPostDraftRankingMessage(*league.persona, *league.kelvar, picks, {team}, {1}, team.id);
    };
    // Five causes, one error each: no entry for the team, an entry without picks, a pick whose
    // university id is unknown, an empty power ranking and an empty template list.
    player.universityId = 99;
    grade({});
    grade({{team.id, {}}});
    grade({{team.id, {player}}});
    inbox->sendPowerRankingsMessage({}, "link");
    data.listPlayoffsMessages.clear();
    inbox->sendPlayoffsMessage();
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(5));
    EXPECT_EQ(Count(), 0u);
}

TEST_F(InboxMails, ASeasonOfShippedMailsIsFilledWhole) {
    // The fixture's names would trip the pattern below, which takes braces, bars or four capitals
    // in a row as a template left unfilled. "the the" appears when a template writes an article
    // before a name that brings its own.
    team.coachName = "Brown";
    player.name = "Smith";
    league.PlayDays(league.season->daysInSeason());

    EXPECT_GT(Count(), 20u);
    for (const PostmanMessage& item : Saved()) {
        for (const std::string& text : {item.sender, item.subject, item.body}) {
            EXPECT_THAT(text, AllOf(Not(IsEmpty()), Not(ContainsRegex("[{}|]|[A-Z]{4}|[Tt]he [Tt]he"))));
        }
    }
}

}  // namespace
}  // namespace torvek::test
