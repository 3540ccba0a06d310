#pragma once

#include <memory>
#include <optional>

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

// What the live game and its result share: two teams over their score, and a tab for each one's box score.
class ScoreboardScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, TeamHeaderImage);
    VIEW(Label, HomeTeamLabel);
    VIEW(Label, HomeTeamScore);
    VIEW(Picture, HomeTeamLogo);
    VIEW(Group, HomeTeamColor);
    VIEW(Label, VisitorTeamLabel);
    VIEW(Label, VisitorTeamScore);
    VIEW(Picture, VisitorTeamLogo);
    VIEW(Group, VisitorTeamColor);
    VIEW(Dropdown, Selectors);
    VIEW(Rows, Content);

protected:
    bool IsBlacktopMode() const { return blacktopTeamId.has_value(); }

    void UpdateHeaderUi();
    void UpdateSquadSelectors(bool isHomeTeamSelected);
    std::string VisitorLogo() const;

    std::shared_ptr<BasketballTeam> homeTeam;
    std::shared_ptr<BasketballTeam> visitorTeam;
    std::optional<int> blacktopTeamId;  // the visitor's, in a street game
};

}  // namespace torvek
