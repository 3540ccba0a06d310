#pragma once

#include <string>
#include <vector>

#include "ui/online/base/AbstractMpScreen.h"
#include "ui/online/profile/MpProfilePopup.h"

namespace torvek {

class DovrinUser;

// One leaderboard of the multiplayer server, "elo", "contestPoints" or "liveEventPoints"; an entry opens its user's
// card.
class MpBackendLeaderboardScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    VIEW(Label, BoardTitle);
    VIEW(Label, TrophyHint);
    VIEW(Rows, Entries);
    VIEW(MpProfilePopup, ProfilePopup);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

private:
    void LoadLeaderboard();
    void OnLeaderboardLoaded(const std::vector<DovrinUser>& listUsers);
    void AddLeaderboardCell(const DovrinUser& user);
    void OnUserClick(const DovrinUser& user);

    std::string leaderboardId;
};

}  // namespace torvek
