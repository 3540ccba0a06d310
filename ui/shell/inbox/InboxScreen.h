/*
 * Declares the inbox: a list of mails, and an overlay for the one that is open. The open mail is
 * the screen's only state of its own, and the details, the sender's team and the action are
 * derived from it whenever they are needed.
 */
#pragma once

#include <optional>

#include "engine/core/narrative/PostmanMessage.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// One row of the list, with the sender's initial, the subject and the body cut to a single line.
class InboxCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, SenderLetter);
    VIEW(Label, Sender);
    VIEW(Label, Subject);
    VIEW(Label, Preview);
    VIEW(Group, UnreadMark);

    void SetMessage(const PostmanMessage& message);
};

// The coach's mails. One opens over the list, with a button that leads to what it is about.
class InboxScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Group, ToolbarBackground);
    VIEW(Rows, Content);
    VIEW(GameBottomSheet, DeleteAllDialog);

    VIEW(Overlay, DetailsLayout);
    VIEW(Label, DetailsSenderLetter);
    VIEW(Label, DetailsSender);
    VIEW(Label, DetailsTeamSender);
    VIEW(Label, DetailsSubject);
    VIEW(Label, DetailsText);
    // Leads to the player the mail is about, if he is still in the sender's team.
    VIEW(Group, AuthorLink);
    VIEW(Label, ActionButton);
    VIEW(Group, DiscordButton);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnInboxActionClick();
    Q_INVOKABLE void OnAuthorClick();
    Q_INVOKABLE void OnDiscordClick();
    Q_INVOKABLE void OnCloseDetailsClick();
    Q_INVOKABLE ACTS void OnDeleteMessageClick();
    Q_INVOKABLE ACTS void OnDeleteAllMessagesClick();

private:
    // A button's text and what its click does. The function holds a pointer to the screen, so it
    // must not outlive it.
    struct Action {
        std::string label;
        std::function<void()> run;
    };

    void UpdateUi();
    void OpenMessage(const PostmanMessage& message);
    void UpdateDetailsUi();
    // Empty when the mail leads nowhere, or no longer does.
    std::optional<Action> ActionOf(const PostmanMessage& message);
    std::shared_ptr<BasketballTeam> SenderTeam() const;
    void OpenTrades();
    void RateTheApp();

    // A copy, so rebuilding the list does not touch the open mail. Empty means that none is open.
    std::optional<PostmanMessage> selectedMessage;
};

}  // namespace torvek
