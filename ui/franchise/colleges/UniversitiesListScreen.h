#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

// The twenty college programs, ranked in their two leagues.
class UniversitiesListScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Rows, Content);
    VIEW(Label, FriendshipPoints);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

private:
    void UpdateUi();
    void OnUniversityClick(int universityId);
};

}  // namespace torvek
