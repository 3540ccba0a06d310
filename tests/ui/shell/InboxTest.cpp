/*
 * Tests the inbox and the news, which share one postman but are listed apart. Mails are sent
 * straight through the engine and then read, acted on and deleted by taps. Restarts in between
 * show that what was read or deleted stays so.
 */
#include "engine/core/DataContainer.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

class Inbox : public test::ScreenTest {
protected:
    static IPostmanEngine& Postman() { return DataContainer::Instance().GetPostmanEngine(); }

    // The text contains markup on purpose: the screen has to show the img tag as plain characters.
    static void Send(const std::string& subject, const std::string& tag) {
        Postman().SendGenericMessage("The league", subject, {"Hello, <b>coach</b>.<br/><img src=x>", {}}, tag, false);
    }
};

TEST_F(Inbox, AMailIsReadActedOnAndDeleted) {
    game.Autoplay("day 12");
    Send("Come and get them", PostmanTags::FREE_AGENCY_TAG);
    game.Run("tap Inbox \n tap Mail0 \n expect <img src=x> \n tap MailAction");
    EXPECT_EQ(game.Screen(), "LineupScreen");
    game.Run("back \n back \n restart \n tap Continue");
    // Only Mail0 was opened, so after the restart it alone of the first two counts as read.
    const auto mails = Postman().GetListMessagesForInbox(false);
    EXPECT_TRUE(mails.at(0).IsRead);
    EXPECT_FALSE(mails.at(1).IsRead);

    game.Run("tap Inbox \n tap Mail0 \n tap DeleteMail \n restart \n tap Continue \n tap Inbox");
    EXPECT_FALSE(game.Shows("Come and get them"));
    EXPECT_TRUE(game.Shows(mails.at(1).subject));

    // More than the list shows, so that some rows are still being made ahead of the view when they all go.
    for (int mail = 0; mail < 20; ++mail) Send("More news " + std::to_string(mail), PostmanTags::FREE_AGENCY_TAG);
    // Emptying the inbox must leave the news alone.
    game.Run("back \n tap Inbox \n tap DeleteAllMails \n tap DeleteAllConfirm \n expect No mail \n back \n tap News");
    EXPECT_FALSE(game.Shows("No news yet"));
}

TEST_F(Inbox, AButtonThatWouldLeadNowhereIsNotOffered) {
    game.Autoplay("day 0");
    using namespace PostmanTags;
    // These mails carry a tag, yet no button may appear for it.
    for (const char* tag : {TRADES_TAG, LEGENDS_CONTEST_TAG, RATE_APP_TAG, TUTORIAL_TAG}) {
        Send("Hello", tag);
        game.Run("tap Inbox \n tap Mail0");
        EXPECT_FALSE(game.CanTap("MailAction")) << tag;
        game.Run("tap CloseDetails \n back");
    }
}

TEST_F(Inbox, TheNewsLeadsToAnArticleAndAMissingOneLeadsBack) {
    game.Autoplay("day 27");
    const auto news = Postman().GetListMessagesForInbox(true);
    // The article's place in the list is also the number in its row's name, so the list and the
    // screen must keep the same order.
    const auto rankings = std::ranges::find(news, PostmanTags::POWER_RANKINGS_TAG, &PostmanMessage::tag);
    ASSERT_NE(rankings, news.end());

    game.Tap("News");
    game.Tap("News" + std::to_string(rankings - news.begin()));
    EXPECT_EQ(game.Screen(), "Inbox/KelvarScreen");
    EXPECT_NE(game.TextOf("ArticleTitle"), "");

    game.Back();
    // No article has this id, so the screen has to return to the list of news.
    game.Screens().CurrentScreen()->DisplayKelvarArticle("lost");
    game.Settle();
    EXPECT_EQ(game.Screen(), "InboxNewsScreen");

    game.Run("restart \n tap Continue");
    // One article was opened, yet after the visit no news may count as unread.
    EXPECT_FALSE(Postman().HasUnreadMessages(true));
}

}  // namespace
}  // namespace torvek
