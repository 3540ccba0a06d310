/*
 * Lists the coach's mails and opens one in an overlay. UpdateUi builds the rows, and a click on
 * one passes through OpenMessage, which keeps the mail in selectedMessage. The details and their
 * buttons all work from that copy until it is closed or deleted. ActionOf maps a mail's tag to a
 * button, and is asked both when the details are drawn and when the button is clicked.
 */
#include "ui/shell/inbox/InboxScreen.h"

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/OsHelpers.h"
#include "platform/AppSettings.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/Markup.h"

namespace torvek {
namespace {

IPostmanEngine& Postman() {
    return DataContainer::Instance().GetPostmanEngine();
}

// Asked afresh each time, since offers can go while a mail is open.
bool HasTradeOffers() {
    return !DataContainer::Instance().getListTradeOffers().empty();
}

// A sender's initial, in a colour that is always the same for him.
void ShowInitial(Label& letter, const std::string& sender) {
    static constexpr QColor COLORS[] = {ColorUtils::LeagueMediumColor, ColorUtils::GreenChipColor,
                                        ColorUtils::OrangeChipColor,   ColorUtils::LeagueEliteColor,
                                        ColorUtils::LeagueGoldColor,   ColorUtils::LeaguePlatiniumColor};
    if (sender.empty()) return;
    letter.SetText(StringExtensions::ToUpper(StringExtensions::Prefix(sender, 1)));
    // The checksum depends on the name's bytes alone, so the colour survives a restart. A checksum
    // of 65535 leaves 3 when divided by the 6 colours and picks LeagueEliteColor. Adding or moving
    // a colour changes the colours of existing senders.
    letter.SetColor(COLORS[qChecksum(QByteArrayView(sender)) % std::size(COLORS)]);
}

}  // namespace

// The hub's inbox button loads the screen by this name.
REGISTER_SCREEN(InboxScreen, "InboxScreen");

void InboxCell::SetMessage(const PostmanMessage& message) {
    ShowInitial(SenderLetter, message.sender);
    Sender.SetText(message.sender);
    Subject.SetText(message.subject);
    Preview.SetText(Markup::ToOneLine(message.body));
    UnreadMark.SetVisible(!message.IsRead);
}

std::string_view InboxScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_INBOX_LIST;
}

void InboxScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    ToolbarBackground.SetColor(ColorUtils::ParseColor(coachTeam->color));
    UpdateUi();
    if (selectedMessage) UpdateDetailsUi();  // the writer or the offers may be gone by now
}

void InboxScreen::UpdateUi() {
    Content.Clear();
    // False asks for the inbox rather than the news.
    for (const PostmanMessage& message : Postman().GetListMessagesForInbox(false)) {
        auto& cell = Content.Add<InboxCell>();
        cell.SetMessage(message);
        // The message is copied because the handler outlives the loop. The cell is held by
        // reference, and the handler belongs to that same cell.
        cell.onClick = [this, &cell, message] {
            // The row clears its own mark, because opening a mail does not rebuild the list.
            cell.UnreadMark.SetVisible(false);
            OpenMessage(message);
        };
    }
}

void InboxScreen::OpenMessage(const PostmanMessage& message) {
    // Must come first: the details are drawn from selectedMessage, not from the argument.
    selectedMessage = message;
    UpdateDetailsUi();
    DetailsLayout.Show();
    Postman().MarkAsRead(message, true);
}

void InboxScreen::UpdateDetailsUi() {
    // Needs an open mail; value() throws when there is none.
    const PostmanMessage& message = selectedMessage.value();
    const auto team = SenderTeam();
    ShowInitial(DetailsSenderLetter, message.sender);
    DetailsSender.SetText(message.sender);
    DetailsTeamSender.SetText(team ? team->teamCompleteName() : "");
    DetailsSubject.SetText(message.subject);
    DetailsText.SetText(StringExtensions::FromHtml(message.body));
    // For this link the tagId is read as a player's id. It shows only if the sender's team has
    // that player; for other mails, ActionOf reads the same field as an article's id.
    AuthorLink.SetVisible(team && team->getPlayerById(message.tagId));

    const auto action = ActionOf(message);
    ActionButton.SetVisible(action.has_value());
    if (action) ActionButton.SetText(action->label);
    // Hidden on each redraw, until RateTheApp brings it back.
    DiscordButton.SetVisible(false);
}

// Null when no mail is open or the mail names no team.
std::shared_ptr<BasketballTeam> InboxScreen::SenderTeam() const {
    if (!selectedMessage || selectedMessage->senderTeamId.empty()) return nullptr;
    return season->getTeamById(selectedMessage->senderTeamId);
}

// Finds what the mail's button says and does, or nothing, in which case there is no button. The
// special cases come before the table, because two of them hold back tags that the table would
// match.
std::optional<InboxScreen::Action> InboxScreen::ActionOf(const PostmanMessage& message) {
    using namespace PostmanTags;
    // The screen's name and arguments are copied into the result, which runs after this call has
    // returned.
    const auto open = [this](std::string screen, INavigationArgs args = {}) {
        return [this, screen, args] { LoadScreen(screen, args); };
    };
    const auto read = [this, articleId = message.tagId] {
        // A mail without an article still gets its button, but the click does nothing.
        if (!articleId.empty()) DisplayKelvarArticle(articleId);
    };

    const std::string& tag = message.tag;
    // Without a package id the tag falls through to the table, which has no row for it, so no
    // button is shown.
    if (tag == RATE_APP_TAG && !AppSettings::Instance().packageId.empty()) {
        return Action{"Rate the app", [this] { RateTheApp(); }};
    }
    if (tag == TRADES_TAG && !HasTradeOffers()) return std::nullopt;
    if (tag == LEGENDS_CONTEST_TAG && message.tagId.empty()) return std::nullopt;

    const struct {
        std::string_view tag;
        std::string_view labelKey;
        std::function<void()> run;
    } actions[] = {
        {DRAFT_TAG, "inbox_draft_action", [this] { OpenDraftScreen(); }},
        {FREE_AGENCY_TAG, "free_agents", open("LineupScreen", LineupArgs{.IsFreeAgents = true})},
        {POWER_RANKINGS_TAG, "inbox_power_rankings", read},
        {MVP_BATTERS_RACE_TAG, "inbox_rankings", open("RankingsScreen")},
        {MVP_PITCHERS_RACE_TAG, "inbox_rankings", open("RankingsScreen")},
        {TRADES_TAG, "trade_offers", [this] { OpenTrades(); }},
        {LEGENDS_CONTEST_TAG, "season_legends_contest", read},
        {MINOR_TEAM_TAG, "minor_team", open("Clubhouse/MinorTeamScreen")},
        {POSITION_PLAYERS_YEAR_TAG, "awards_position_players_year", read},
        {BALLPARK_TAG, "stadium_title", open("Stadium/StadiumMainScreen")},
        {BALLPARK_AWARDS_TAG, "stadium_awards", read},
    };
    for (const auto& action : actions) {
        // The first row with the tag wins. A new kind of mail needs one row here.
        if (action.tag == tag) return Action{GetString(action.labelKey), action.run};
    }
    return std::nullopt;
}

void InboxScreen::OnInboxActionClick() {
    if (!selectedMessage) return;
    // Worked out again at the click: if the offers behind a trade mail have gone since it was
    // drawn, nothing happens.
    if (const auto action = ActionOf(*selectedMessage)) action->run();
}

void InboxScreen::OpenTrades() {
    // Checked at the click, since the mail can be read after the trade period has ended.
    if (!season->areTradesOpen()) return ToastWithTranslation("trades_closed");
    LoadScreen(HasTradeOffers() ? "Clubhouse/TradesListScreen" : "Clubhouse/TradesScreen");
}

void InboxScreen::RateTheApp() {
    SendEvent(AnalyticsConstants::EVENT_INBOX_RATE_APP);
    // Appears only after this click, and only if a chat address is set.
    DiscordButton.SetVisible(!AppSettings::Instance().chatAddress.empty());
    OsTaskHelper::OpenStorePage();
}

void InboxScreen::OnAuthorClick() {
    // A team here implies an open mail, since SenderTeam returns null without one, so
    // selectedMessage can be read directly.
    if (const auto team = SenderTeam()) SeePlayerDetails(team.get(), team->getPlayerById(selectedMessage->tagId).get());
}

void InboxScreen::OnDiscordClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().chatAddress);
}

void InboxScreen::OnCloseDetailsClick() {
    // With the selection gone, coming back to the screen no longer redraws the details.
    selectedMessage.reset();
    DetailsLayout.Hide();
}

void InboxScreen::OnDeleteMessageClick() {
    if (!selectedMessage) return;
    Postman().DeleteMessage(*selectedMessage);
    UpdateUi();
    // Comes last because it empties selectedMessage, which the deletion above still needs.
    OnCloseDetailsClick();
}

void InboxScreen::OnDeleteAllMessagesClick() {
    Postman().DeleteAllMessages();
    UpdateUi();
}

}  // namespace torvek

#include "moc_InboxScreen.cpp"
