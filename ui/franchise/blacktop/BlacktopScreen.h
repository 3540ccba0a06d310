#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

struct BlacktopTeam;
class SportsTeam;

// One street team; drawn by BlacktopScreen.qml.
class BlacktopCell : public Cell {
    Q_OBJECT

public:
    VIEW(Group, TeamBackground);
    VIEW(Picture, TeamImage);
    VIEW(Label, TeamName);
    VIEW(Label, TeamDescription);

    void SetTeam(const BlacktopTeam& team, const SportsTeam& coachTeam);
};

// The street courts: exhibition games against teams from outside the league, played with a copy of the coach's team
// so that the career keeps no trace of them.
class BlacktopScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Rows, Content);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

private:
    void UpdateUi();
    void AddBlacktopCell(const BlacktopTeam& team);
    void OnBlacktopTeamClick(int teamId, bool canPlay);
};

}  // namespace torvek
