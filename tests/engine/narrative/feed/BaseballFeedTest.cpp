/*
 * Follows baseball's posts from their templates to the feed and the inbox, and then the lines
 * shown while a game is in progress. The base fixture leaves one author of each kind and gives all
 * batters of a club one name and all pitchers another, so that whoever is drawn, the text is known
 * in advance. Posts flattens the feed into "author: content" lines in order, and Mailbox does the
 * same for mail. The in-game tests build on that fixture, stage a last play in an unfinished game
 * and ask for a message.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/match/BaseballGameScore.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/services/TranslationService.h"
#include "engine/narrative/feed/BaseballInGameMessages.h"
#include "engine/narrative/feed/BaseballPersonaEngine.h"
#include "platform/Resources.h"
#include "tests/engine/narrative/feed/Newsroom.h"
#include "tests/support/Fixtures.h"
#include "tests/support/baseball/Teams.h"
#include "tests/support/silent/SilentBaseball.h"

namespace torvek::test {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::SizeIs, testing::StartsWith;
using Trigger = BaseballInGameMessage::MessageTrigger;

// Records each generic message as one line of sender, subject, text and kind. The template is
// expanded on arrival, so the tests compare the final wording.
struct Mailbox : SilentBaseballPostman {
    void SendGenericMessage(const std::string& sender, const std::string& subject, const TextTemplate& message,
                            const std::string&, bool isNews) override {
        items.push_back(sender + " / " + subject + " / " + message.Expand() + (isNews ? " / news" : " / mail"));
    }

    std::vector<std::string> items;
};

// Baseball's feed with one author of each kind, and two clubs whose every player has one name.
struct BaseballFeedTest : testing::Test {
    BaseballFeedTest() {
        Resources::SetSport("baseball");
        data.DataSaver = std::make_shared<MemoryDataSaver>();
        data.DataSaver->SetCurrentGameId("test");
        data.StringProvider = std::make_shared<TranslationService>();
        // The factory is in place before the first call of Feed() below, which obtains the engine
        // through the container.
        data.Wiring.makePersonaEngine = [] { return std::make_shared<BaseballPersonaEngine>(); };
        Name(*herons, "Abara", "Pike");
        Name(*otters, "Brill", "Quade");

        PersonaData& texts = Feed().personaData;
        texts.listFans = {"Sue"};
        texts.listJournalists = {{7, "Gus", ""}};
        texts.listCommentators = {{3, "Dot", ""}};
        texts.listMessagesFan = {{{.message = "Fan: PLAYER of TEAM, UHEA"}, true, true}};
        texts.listMessagesEndSummary = {{{.message = "{0} over {1}"}}};
        texts.listTeamMessages = {{{.type = PersonaTeamSample::TYPE_WIN, .message = "We won"}},
                                  {{.type = PersonaTeamSample::TYPE_LOSS, .message = "We lost"}}};
    }

    // The shared names make any drawn player predictable, and the gender settles what UHEA turns
    // into: "He".
    static void Name(BaseballTeam& team, const std::string& batters, const std::string& pitchers) {
        for (const auto& batter : team.listBatters) batter->name = batters;
        for (const auto& pitcher : team.listPitchers) pitcher->name = pitchers;
        team.SetGender(SportsPlayer::GENDER_MALE);
    }

    // Asks the container each time and keeps no reference, so a test that calls RestartGame
    // afterwards sees the engine held then.
    BaseballPersonaEngine& Feed() const { return data.GetPersonaEngine<BaseballPersonaEngine>(); }

    std::vector<std::string> Posts() const {
        std::vector<std::string> posts;
        for (const PersonaMessage& post : Feed().GetListMessages()) posts.push_back(post.Author + ": " + post.Content);
        return posts;
    }

    // The coach's Herons are at home and win 3-1.
    void Play(int fanMessagesCount) {
        // Only the totals are filled in and no plays, which is enough for the posts about a
        // finished game.
        BaseballGameScore score(herons->id, otters->id);
        score.homeTeamScore = 3;
        score.visitorTeamScore = 1;
        Feed().GenerateMessagesForGame(data.GetStringProvider(), score, *herons, *otters, false, herons->id,
                                       fanMessagesCount);
    }

    DataContainer& data = DataContainer::Instance();
    std::shared_ptr<BaseballTeam> herons = GeneratedBaseballTeam("Northgate", "Herons");
    std::shared_ptr<BaseballTeam> otters = GeneratedBaseballTeam("Southport", "Otters");
};

TEST_F(BaseballFeedTest, AGameBringsItsFansAndAnInterviewForEveryOtherFanWhenTheCrowdIsLarge) {
    Feed().personaData.listMessagesInterview = {{{.message = "PLAYER on PLAYER2"}, true, false, false, 1, 1}};
    // This post is missing from the expected feed: the messages of a new game take the place of
    // older ones. For the same reason the second Play shows nothing of the first.
    Feed().addGenericMessage("Old", "An older post", true, PersonaMessage::PRIORITY_NORMAL, "");

    // The club itself speaks up on some rolls only, and last.
    const auto withoutClub = [&] {
        auto posts = Posts();
        // The emptiness check comes first, since back() on an empty vector is undefined.
        if (!posts.empty() && posts.back() == "Herons: We won") posts.pop_back();
        return posts;
    };
    Play(2);
    EXPECT_THAT(withoutClub(), ElementsAre("Sue: Fan: Abara of the Northgate Herons, He",
                                           "Sue: Fan: Abara of the Northgate Herons, He",
                                           "Dot: The Northgate Herons over the Southport Otters"));
    // Two fans brought no interview. Four bring two, placed after the first and the third fan, and
    // the commentator's summary still closes the game.
    Play(4);
    EXPECT_THAT(withoutClub(),
                ElementsAre(StartsWith("Sue:"), "Gus: Abara on Brill", StartsWith("Sue:"), StartsWith("Sue:"),
                            "Gus: Abara on Brill", StartsWith("Sue:"), StartsWith("Dot:")));
}

TEST_F(BaseballFeedTest, AnInterviewNamesTheSpeakerAndTheOneHeTalksAbout) {
    struct Case {
        PersonaInterviewSample sample;
        const char* post;
    };
    // The first flag picks the speaker from the first club passed in, the second from the other;
    // with the third set, both people are from the same club. In these cases a 1 brings a batter's
    // name and a 2 a pitcher's. Thus true, false, true with 2 and 1 gives Pike about his own
    // batter Abara. The last sample matches nobody, and its text is posted with the tokens left
    // standing.
    const std::vector<Case> cases = {
        {{{.message = "PLAYER faced PLAYER2"}, true, false, false, 1, 2}, "Abara faced Quade"},
        {{{.message = "PLAYER thanks PLAYER2"}, true, false, true, 2, 1}, "Pike thanks Abara"},
        {{{.message = "PLAYER could not touch PLAYER2, says COACH of TEAM"}, false, true, false, 1, 2},
         "Brill could not touch Pike, says Coach Ottr of the Southport Otters"},
        {{{.message = "Nobody: PLAYER PLAYER2, UHEA"}, false, true, false, 4, 4}, "Nobody: PLAYER PLAYER2, UHEA"},
    };
    otters->coachName = "Coach Ottr";
    for (const Case& test : cases) {
        // Clearing the feed lets each case be compared with exactly one post.
        Feed().ClearMessages();
        Feed().addPersonaInterview({7, "Gus", ""}, {test.sample}, *herons, *otters, "game");
        EXPECT_THAT(Posts(), ElementsAre(std::string("Gus: ") + test.post));
    }
}

TEST_F(BaseballFeedTest, EachAwardIsPostedAndSentToTheInbox) {
    Mailbox mailbox;
    PersonaData& texts = Feed().personaData;
    // TEAM2 and PTEAM both stand for the pitcher's club. As each contains TEAM, filling the
    // shorter token inside them would give the batter's club with a stray character.
    texts.listPlayersWeekMessages = {"BATTER (TEAM) and PITCHER (TEAM2)"};
    texts.listMvpMessages = {"BATTER (TEAM) and PITCHER (PTEAM)"};
    texts.listCloserPitcherMessages = {"PLAYER closes for TEAM"};
    const TeamAndPlayer batter{*herons, *herons->listBatters.front()};
    const TeamAndPlayer pitcher{*otters, *otters->listPitchers.front()};
    const IStringProvider& strings = data.GetStringProvider();

    Feed().AddPlayersOfTheWeekMessage(strings, batter, pitcher, mailbox);
    Feed().AddMvpMessage(strings, batter, pitcher, &pitcher, mailbox);
    // A null closer leaves out that award alone. The calls thus send one, two and one mails, four
    // in all, and each is matched by a post on the feed.
    Feed().AddMvpMessage(strings, batter, pitcher, nullptr, mailbox);

    const std::string week = "<b>Abara</b> (the Northgate Herons) and <b>Quade</b> (the Southport Otters)";
    EXPECT_THAT(mailbox.items, ElementsAre(HasSubstr(" / Players of the Week / " + week + " / news"),
                                           HasSubstr(" / Most Valuable Players / " + week + " / mail"),
                                           HasSubstr(" / Closer of the Year / <b>Quade</b> closes for the Southport "
                                                     "Otters / mail"),
                                           HasSubstr(week + " / mail")));
    EXPECT_THAT(mailbox.items[0], StartsWith(strings.getString("skarvelling_baseball_team") + " / "));
    EXPECT_THAT(Posts(), SizeIs(4));
    EXPECT_EQ(Posts()[0], "Gus: " + week);
}

TEST_F(BaseballFeedTest, ARecapQuoteIsPostedUpToItsFirstFullStopWithoutMarkup) {
    const PersonaCommentator dot{3, "Dot", ""};
    // The markup goes and the text ends before its first full stop. Without a stop the whole text
    // is posted, and if nothing precedes the stop there is no post at all, so three calls leave
    // two posts.
    Feed().AddKelvarInterviewMessage(dot, "<i>\"He said it,\"</i> <b>Abara</b> said. Then more.");
    Feed().AddKelvarInterviewMessage(dot, "No stop at all");
    Feed().AddKelvarInterviewMessage(dot, ". Nothing before it");
    EXPECT_THAT(Posts(), ElementsAre("Dot: \"He said it,\" Abara said", "Dot: No stop at all"));
}

TEST_F(BaseballFeedTest, AFanWithNoIdSignsWithHisNameAndNewsAreKept) {
    // Both alternatives are the same, so the draw cannot matter, and TEAM stays as written because
    // an arbitrary message has no club to fill it.
    Feed().addArbitraryFanMessage(TextTemplate("Go {TEAM|TEAM}"));
    Feed().addDraftMessage({3, "Dot", ""}, "The draft is on");
    const auto posts = Feed().GetListMessages();
    ASSERT_THAT(posts, SizeIs(2));
    EXPECT_EQ(posts[0].AuthorId, "Sue");
    EXPECT_EQ(posts[0].Content, "Go TEAM");
    // Restarting must not lose the posts: the same two are read again afterwards.
    data.RestartGame();
    EXPECT_THAT(Posts(), ElementsAre("Sue: Go TEAM", "Dot: The draft is on"));
}

// The last play of the game so far, and who made it.
struct InGameMessagesTest : BaseballFeedTest {
    InGameMessagesTest() {
        // Set above any percentage, so that chance does not suppress a line and an empty answer
        // always has another cause.
        messages.ProbabilityForHomerunMessage = 101;
        messages.ProbabilityForStrikeoutMessage = 101;
        // A line is eligible only if all its triggers apply, so a rookie's home run fits both the
        // general line and the rookie's. For a strikeout there is deliberately no general line.
        messages.ListMessages = {{{Trigger::HOMERUN}, "BATTER homers off PITCHER, SCORE for TEAM"},
                                 {{Trigger::HOMERUN, Trigger::ROOKIE}, "Rookie BATTER homers"},
                                 {{Trigger::HOMERUN, Trigger::ALL_STAR}, "All-star BATTER homers"},
                                 {{Trigger::STRIKEOUT, Trigger::ROOKIE}, "Rookie PITCHER fans BATTER"}};
        game.lastBatter = herons->listBatters.front();
        game.lastPitcher = otters->listPitchers.front();
        game.HomeTeamScore = 2;
        game.currentInning = 5;
    }

    // Replaces all plays of the current inning, so currentInning has to be set before the call.
    // Anything but a strikeout is followed by a RUN entry, which means that the hit is not the
    // last entry and the message code must still recognise it.
    void LastPlay(int result) {
        game.currentTurn = BaseballGame::GAME_TURN_HOME;
        auto& plays = game.homeHitResults[game.currentInning];
        plays = {{game.lastBatter->id, result}};
        if (result != GameHit::STRIKEOUT) plays.emplace_back(game.lastBatter->id, GameHit::RUN);
    }

    BaseballInGameMessages messages;
    BaseballGame game{herons, otters};
};

TEST_F(InGameMessagesTest, AHomeRunOrAStrikeoutBringsALineThatSuitsThePlayer) {
    LastPlay(GameHit::HOMERUN);
    game.lastBatter->playerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    std::set<std::string> veteran;
    // The line is drawn at random among those that fit. Forty draws into a set gather the
    // different ones, and an unsuitable or empty line would show up as an extra member.
    for (int draw = 0; draw < 40; ++draw) veteran.insert(messages.ShouldShowMessage(game));
    // A player of normal level counts as an all-star for the triggers, but not as a rookie.
    EXPECT_THAT(veteran,
                testing::UnorderedElementsAre("<b>Abara</b> homers off <b>Quade</b>, 2-0 for the Northgate Herons",
                                              "All-star <b>Abara</b> homers"));

    game.lastBatter->playerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    std::set<std::string> rookie;
    for (int draw = 0; draw < 40; ++draw) rookie.insert(messages.ShouldShowMessage(game));
    EXPECT_THAT(rookie, testing::UnorderedElementsAre(HasSubstr("homers off"), "Rookie <b>Abara</b> homers"));

    // The strikeout line is for a rookie pitcher, and this one is not: there is nothing to say.
    LastPlay(GameHit::STRIKEOUT);
    EXPECT_EQ(messages.ShouldShowMessage(game), "");
    // The same strikeout now finds its line: the ROOKIE trigger looks at the pitcher here, while
    // for a home run it looks at the batter.
    game.lastPitcher->playerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    EXPECT_EQ(messages.ShouldShowMessage(game), "Rookie <b>Quade</b> fans <b>Abara</b>");
}

TEST_F(InGameMessagesTest, NothingIsSaidInTheFirstInningTheNinthOrAfterTheGame) {
    for (const int inning : {1, 9, 10}) {
        game.currentInning = inning;
        LastPlay(GameHit::HOMERUN);
        EXPECT_EQ(messages.ShouldShowMessage(game), "") << inning;
    }
    // The eighth is the last inning with messages. Getting one here shows that the silence after
    // the game is due to IsFinished and not to the inning.
    game.currentInning = 8;
    LastPlay(GameHit::HOMERUN);
    EXPECT_NE(messages.ShouldShowMessage(game), "");
    game.IsFinished = true;
    EXPECT_EQ(messages.ShouldShowMessage(game), "");
    // A single is no occasion.
    game.IsFinished = false;
    // IsFinished has been reset, so only the kind of play can explain the empty answer.
    LastPlay(GameHit::SINGLE);
    EXPECT_EQ(messages.ShouldShowMessage(game), "");
}

TEST_F(InGameMessagesTest, TheShippedLinesLoadAndFillEveryToken) {
    const auto shipped = JsonConverter::FromResFile<BaseballInGameMessages>(BaseballInGameMessages::RESOURCE);
    // The shipped file carries its own probability, unlike the raised one in the fixture.
    EXPECT_EQ(shipped.ProbabilityForHomerunMessage, 50);
    ASSERT_THAT(shipped.ListMessages, testing::Not(testing::IsEmpty()));
    for (const BaseballInGameMessage& message : shipped.ListMessages) {
        const std::string line = BaseballInGameMessages::ReplaceContent(game, message.Content);
        // Two capitals in a row betray a token that was not filled, as the names in this fixture
        // have none.
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("[A-Z][A-Z]"))) << line;
        // A sentence begins with a capital, and only a sentence.
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("[.!?] [a-z]"))) << line;
        // A capitalised pronoun after a lower-case word or a comma means that the token for the
        // start of a sentence was used inside one.
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("[a-z,] (He|She)\\b"))) << line;
    }
}

}  // namespace
}  // namespace torvek::test
