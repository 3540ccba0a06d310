/*
 * Checks the mail templates shipped for basketball, football and baseball against the tokens the
 * engine can fill. KindsOf() pairs each listed template list with its permitted tokens, Column()
 * pulls out one text field, and TemplateRules judges that column. CheckMails() runs this for body,
 * sender and subject, while the baseball test has its own loop over the bodies. A last test counts
 * the refusals for each state of the talks.
 */
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/narrative/inbox/PostmanData.h"
#include "platform/Resources.h"
#include "tests/support/TemplateRules.h"

namespace torvek::test {
namespace {

using Words = std::vector<std::string>;

const Words CONTRACT = {"CITY", "COACH", "TEAM", "PLAYER"};
const Words REFUSAL = {"CITY", "COACH", "TEAM", "PLAYER", "BEST_OFFER_CITY"};
const Words MOOD = {"CITY", "COACH", "TEAM"};
const std::optional<Words> GIVEN;  // the engine supplies it, so the template needs none

// What the engine fills in one list.
struct Kind {
    PostmanData::Templates list;
    Words body = {};
    std::optional<Words> sender = Words();
    std::optional<Words> subject = Words();
    std::size_t minimum = READ_RARELY;
    bool hasGenderTokens = false;
};

// Turns refusals into plain messages so that they fit the same table. The outbid and talking flags
// are lost on the way, which is why the test of those states loads the refusals itself.
PostmanData::Templates Plain(const std::vector<PostmanRefusalMessage>& list) {
    return {list.begin(), list.end()};
}

// Fields in a row go by position: list, body tokens, sender, subject, minimum, gender tokens. The
// order of rows gives the number in a failure trace, counted from 1, so "row 3" is the list of
// accepted contract extensions. A list without a row here is not checked by CheckMails(), and a
// token newly filled by the engine has to be added to its row before a template may use it.
std::vector<Kind> KindsOf(const PostmanData& d) {
    const Words none;
    return {
        {d.listFreeAgencyOpening},
        {d.listFreeAgencyTeam, {"CITY", "COACH"}, Words{"CITY"}, Words{"CITY"}},
        {d.listAcceptanceMessagesForContractExtension, CONTRACT, GIVEN, none, READ_WEEKLY},
        {d.listAcceptanceMessagesForFreeAgent, CONTRACT, GIVEN, none, READ_WEEKLY},
        {Plain(d.listRefusalMessagesForContractExtension), REFUSAL, GIVEN, none, READ_WEEKLY},
        {Plain(d.listRefusalMessagesForFreeAgent), REFUSAL, GIVEN, none, READ_WEEKLY},
        {d.listDraftBeginningMessages, {"COACH"}, Words{"TEAM"}},
        {d.listContractExpiringMessages, CONTRACT, GIVEN, none, READ_WEEKLY},
        {d.listPowerRankingsMessages, {"TEAM"}, none, none, READ_WEEKLY},
        {d.listTradeDeadlineMessages, {"COACH"}, Words{"CITY"}},
        {d.listLegendsContestMessage},
        {d.listPositionPlayersYearMessage},
        {d.listCoachOfTheYearMessages, {"COACH", "TEAM"}},
        {d.listPlayoffsMessages},
        {d.listHappyPlayerMessages, MOOD, GIVEN, MOOD, READ_WEEKLY},
        {d.listAngryPlayerMessages, MOOD, GIVEN, MOOD, READ_WEEKLY},
        {d.listUlvikAwardMessages, {"COACH", "TEAM"}},
        {d.listOstrandAwardMessages, {"COACH", "TEAM"}},
        {d.listStadiumBeginningMessage, {"COACH", "PARK", "DIRECTOR"}, GIVEN},
        {d.listStadiumAwardsMessages},
        {d.listStadiumExtensionsMessages, {"PARK", "DIRECTOR"}, GIVEN, Words{"PARK"}},
        {d.listStadiumAfterEventMessages, {"PARK", "DIRECTOR", "EVENT", "ATTENDANCE"}, GIVEN, GIVEN, READ_WEEKLY},
        {d.listTutorialMessages, {"ASSISTANT", "TEAM", "COACH"}, GIVEN},
        {d.listRateAppMessages, {"COACH"}},
        {d.listUniversityBestPlayerMessages,
         {"UNIVERSITY", "PLAYER"},
         GIVEN,
         Words{"UNIVERSITY", "CITY"},
         READ_RARELY,
         true},
        {d.listUniversitiesRankingMessages,
         {"WINNERCOACH", "WINNER", "DEMOTE1", "DEMOTE2", "PROMOTE1", "PROMOTE2", "RANKINGS1", "RANKINGS2"}},
        {d.listPostDraftRankingArticles, {"PLAYER", "UNIVERSITY", "TEAM", "RANKING"}},
        {d.listRetiringPlayersMessages, {"COACH", "PLAYERS"}, Words{"TEAM"}},
        {d.listHofMessages, {"COACH", "PLAYER", "CITY"}, GIVEN},
        {d.listSoonRetiringPlayerMessages, {"COACH", "PLAYER"}, GIVEN},
        {d.listMinorTeamReportMessages, {"MINORTEAMCOACH", "MINORTEAM", "COACH", "TEAM", "WINS", "LOSSES"}, GIVEN},
        {d.listLegendsContestCityMessages, {"CITY"}},
        {d.listSpringTrainingBeginningMessages},
        {d.listSpringTrainingEndMessages},
        {d.listNicknameMessages, {"PLAYER", "NICKNAME", "TEXT"}},
        {d.listUniversityBestFriendFiredMessages, {"COACH", "UNIVERSITY", "SENDER"}, GIVEN},
        {d.ListInjuryReportMessages, {"COACH", "DAYS", "PLAYER"}, none, none, READ_RARELY, true},
        {d.ListUniversityNudgeMessages},
        {d.ListYearProjectionMessages},
        {d.ListScoutRetiringMessages, {"SCOUT", "AGE"}, GIVEN},
        {d.ListScoutOfYearMessages, {"SCOUT", "TEAM", "COACH"}},
        {d.listQvlCoverMessages, {"PLAYER", "COACH"}, none, none, READ_RARELY, true},
    };
}

// The pointer to member lets one function serve body, sender and subject.
Words Column(const PostmanData::Templates& list, std::string PostmanMessage::*text) {
    Words column;
    for (const PostmanMessage& item : list) column.push_back(item.*text);
    return column;
}

PostmanData LoadMails(const char* sport) {
    // The sport must be set before loading, because the same resource name stands for a different
    // file in each sport. The setting outlives the call, so each test picks its own sport first.
    Resources::SetSport(sport);
    return JsonConverter::FromResFile<PostmanData>(PostmanData::RESOURCE);
}

PostmanData LoadBasketballMails() {
    return LoadMails("basketball");
}

// `fewest` caps the number of templates that a list needs.
void CheckMails(const PostmanData& mails, std::size_t fewest) {
    int row = 0;
    for (const Kind& kind : KindsOf(mails)) {
        SCOPED_TRACE("row " + std::to_string(++row));
        // The smaller of the two minimums counts. With READ_RARELY as the cap, a list marked
        // READ_WEEKLY is asked for no more than READ_RARELY templates.
        const TemplateRules body{.tokens = kind.body,
                                 .minimum = std::min(kind.minimum, fewest),
                                 .hasGenderTokens = kind.hasGenderTokens,
                                 .checksArticles = true};
        EXPECT_TRUE(body.Check(Column(kind.list, &PostmanMessage::body)));

        for (const auto& [tokens, text] :
             {std::pair(kind.sender, &PostmanMessage::sender), std::pair(kind.subject, &PostmanMessage::subject)}) {
            // Without tokens the engine writes this heading itself, so whatever the template holds
            // there does not matter.
            if (!tokens) continue;
            // Groups such as {a|b} are ruled out because the inbox expands only the body; in a
            // sender or subject the braces would reach the reader. Several templates may share one
            // heading, hence mayRepeat.
            const TemplateRules heading{.tokens = *tokens, .groups = TemplateRules::Groups::Never, .mayRepeat = true};
            EXPECT_TRUE(heading.Check(Column(kind.list, text)));
        }
    }
}

TEST(PostmanTemplates, BasketballKeepsTheRules) {
    CheckMails(LoadBasketballMails(), READ_EVERY_GAME);
}

// Football tells the trade deadline under the template's own sender, so that sender may not name a city.
TEST(PostmanTemplates, FootballKeepsTheRules) {
    const PostmanData mails = LoadMails("football");
    CheckMails(mails, READ_RARELY);
    // The shared table permits CITY in this sender, so CheckMails() alone would accept it;
    // football needs the stricter check on top.
    for (const PostmanMessage& mail : mails.listTradeDeadlineMessages)
        EXPECT_EQ(mail.sender.find("CITY"), std::string::npos);
}

// Baseball's own lists are short; two templates a list are enough.
TEST(PostmanTemplates, BaseballKeepsTheRules) {
    Resources::SetSport("baseball");
    const auto data = JsonConverter::FromResFile<PostmanData>(PostmanData::RESOURCE);
    std::vector<Kind> kinds = KindsOf(data);
    // These lists are added here and not in KindsOf(), so the other two sports are not held to
    // them. Their rows are numbered after the shared ones.
    kinds.push_back({data.listDefenderYearMessages});
    kinds.push_back({data.ListMpMessages, {"COACH", "TEAM"}});
    kinds.push_back({data.ListAllStarPreviewMessages});
    int row = 0;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE("row " + std::to_string(++row));
        // No minimum is passed, so the default of TemplateRules applies in place of the one in
        // each row.
        const TemplateRules body{.tokens = kind.body, .hasGenderTokens = kind.hasGenderTokens, .checksArticles = true};
        EXPECT_TRUE(body.Check(Column(kind.list, &PostmanMessage::body)));
    }
}

TEST(PostmanTemplates, BasketballHasRefusalsForEveryStateOfTheTalks) {
    const auto refusals = LoadBasketballMails().listRefusalMessagesForFreeAgent;
    for (const bool isOutbid : {false, true}) {
        for (const bool isTalking : {false, true}) {
            // Both flags must match, so a refusal counts for exactly one of the four states. Each
            // state needs its own stock, however many refusals the whole list holds.
            const auto fitting = ListExtensions::Where(refusals, [=](const PostmanRefusalMessage& refusal) {
                return refusal.isPreferringAnotherOffer == isOutbid && refusal.isNegociating == isTalking;
            });
            EXPECT_GE(fitting.size(), READ_RARELY) << isOutbid << isTalking;
        }
    }
}

}  // namespace
}  // namespace torvek::test
