#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

class PostmanMessage;

// A news item: a small row or, with a picture, a large card.
class InboxNewsCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, BackgroundImage);
    VIEW(Group, BackgroundAnimation);
    VIEW(Label, Title);
    VIEW(Label, Text);
    VIEW(Label, AuthorLabel);
    VIEW(Group, ReadArticleButton);

    void SetMessage(const PostmanMessage& message);
    void SetBigMessage(const PostmanMessage& message, const SportsTeam& team, bool animate);
};

// The latest news of the league.
class InboxNewsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Rows, Content);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;
};

}  // namespace torvek
