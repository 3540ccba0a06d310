#pragma once

#include <memory>
#include <vector>

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

class BasketHistory;
class BasketballSeason;

// One finished season: its year and its champion.
class HistoryCell : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, YearTitle);
    VIEW(Picture, ChampionTeamLogo);
    VIEW(Label, ChampionTeamName);
    VIEW(Label, CoachRun);  // how far the coach's team went, when it reached the playoffs

    void SetHistory(const BasketHistory& history, const BasketballSeason& season, const std::string& coachTeamId);
};

// Every finished season of the career, oldest first.
class HistoryScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Rows, Content);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

private:
    std::vector<std::shared_ptr<BasketHistory>> ListHistory;
};

}  // namespace torvek
