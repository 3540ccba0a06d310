#pragma once

#include <memory>
#include <string_view>

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

// One trophy of the shelf, dark until it is won.
class AwardsShelfItem : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, ItemText);
    VIEW(Picture, ItemImage);
    VIEW(Group, Lit);

    void SetTrophy(std::string_view name, std::string_view key, bool isLit);
};

// The trophy room of one team, the coach's or another one's from its roster: the shelf, then what the team, its
// players, its coach and its ballpark have won. It reads and never changes anything but the starter step.
class AwardsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogo);
    VIEW(Label, CoachName);
    VIEW(Label, CoachOverallRecord);
    VIEW(Label, CoachSubtitle);
    VIEW(Rows, AwardsShelfItems);

    VIEW(Label, AwardsBaseballCupChampion);
    VIEW(Label, AwardsConferenceChampion);
    VIEW(Label, AwardsCoachYear);
    VIEW(Group, TeamAwardsEmpty);

    VIEW(Label, AwardsMvpBatters);
    VIEW(Label, AwardsAllStars);
    VIEW(Label, AwardsRoty);
    VIEW(Group, PlayerAwardsEmpty);

    VIEW(Label, AwardsCoachSeasonsCount);
    VIEW(Group, AwardsUlvikAward);
    VIEW(Group, AwardsOstrandAward);

    VIEW(Group, AwardsBallparkCard);
    VIEW(Label, AwardsBestBallparkAward);
    VIEW(Label, AwardsBestFoodBallparkAward);
    VIEW(Label, AwardsBestShoppingBallparkAward);
    VIEW(Label, AwardsBestValueBallparkAward);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

private:
    void UpdateUi();
    void UpdateHeaderUi();
    void UpdateAwardsShelf();
    void updateTeamAwardsUi();
    void updatePlayerAwardsUi();
    void updateCoachAwardsUi();
    void updateBallparkAwardsUi();

    // Hidden for none, the text alone for one, the text and the count for more.
    static void setAwardsLabel(Label& label, const std::string& text, int count);
    static void setAwardsWithCountLabel(Label& label, std::string_view key, int count);

    int CountTeamAward(int award) const;
    int CountRosterTitle(int title) const;

    std::shared_ptr<BasketballTeam> selectedTeam;
};

}  // namespace torvek
