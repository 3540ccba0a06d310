#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

// Pages through the days that the season has in its schedule.
class ScheduleScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Label, CurrentDayLabel);
    VIEW(Group, PreviousDayButton);
    VIEW(Group, NextDayButton);
    VIEW(Rows, Content);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnPreviousDayClick() { ShowDay(currentDay - 1); }
    Q_INVOKABLE ACTS void OnNextDayClick() { ShowDay(currentDay + 1); }

private:
    void ShowDay(int day);

    int currentDay = 0;
};

}  // namespace torvek
