/*
 * Marks the news as read, then lists the inbox messages as cells, with a big card at regular
 * intervals. LinksArticle decides both whether a cell shows its article button and whether a click
 * on it opens anything, so the two agree.
 */
#include "ui/shell/news/InboxNewsScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

// Positions 0, 7, 14 and so on get the big card.
constexpr int ITEMS_PER_BIG_CARD = 7;

// The `tagId` of other items is a player's, a team's or a college's.
bool LinksArticle(const PostmanMessage& message) {
    using namespace PostmanTags;
    // Both tests are needed: the tag tells that the id is an article's, and an empty id would
    // leave nothing to open.
    return !message.tagId.empty() && (message.tag == POWER_RANKINGS_TAG || message.tag == LEGENDS_CONTEST_TAG);
}

}  // namespace

REGISTER_SCREEN(InboxNewsScreen, "InboxNewsScreen");

void InboxNewsCell::SetMessage(const PostmanMessage& message) {
    Title.SetText(message.subject);
    Text.SetText(StringExtensions::Trim(StringExtensions::FromHtml(message.body)));
    AuthorLabel.SetText(message.sender);
    ReadArticleButton.SetVisible(LinksArticle(message));
    BackgroundImage.SetVisible(false);
    BackgroundAnimation.SetVisible(false);
}

void InboxNewsCell::SetBigMessage(const PostmanMessage& message, const SportsTeam& team, bool animate) {
    // Goes first because SetMessage hides the background and the animation, which are then turned
    // on here.
    SetMessage(message);
    BackgroundImage.SetSprite(TeamUiUtils::GetTeamBackground(team.city));
    BackgroundImage.SetVisible(true);
    BackgroundAnimation.SetVisible(animate);
}

std::string_view InboxNewsScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_NEWS;
}

void InboxNewsScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    IPostmanEngine& postman = DataContainer::Instance().GetPostmanEngine();
    postman.MarkNewsAsRead();

    Content.Clear();
    for (const PostmanMessage& message : postman.GetListMessagesForInbox(true)) {
        // Read before the cell is added, so the first message has position 0 and gets the animated
        // big card.
        const int position = Content.Count();
        auto& cell = Content.Add<InboxNewsCell>();
        if (position % ITEMS_PER_BIG_CARD == 0) {
            cell.SetBigMessage(message, *coachTeam, position == 0);
        } else {
            cell.SetMessage(message);
        }
        // The id is copied into the handler, which runs long after the loop's reference to the
        // message has ended.
        if (LinksArticle(message)) cell.onClick = [this, id = message.tagId] { DisplayKelvarArticle(id); };
    }
}

}  // namespace torvek

#include "moc_InboxNewsScreen.cpp"
