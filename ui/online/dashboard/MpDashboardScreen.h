#pragma once

#include <memory>
#include <optional>

#include "online/models/LiveEvent.h"
#include "ui/kit/Gate.h"
#include "ui/online/base/MpEnergyAdScreen.h"
#include "ui/online/profile/MpProfilePopup.h"

namespace torvek {

class DovrinUser;
class MpTournament;

// The hub of the multiplayer mode: the account, the friends played, the franchise, the tournament and the live event,
// and the three kinds of game against other users' uploaded teams.
class MpDashboardScreen : public MpEnergyAdScreen {
    Q_OBJECT

public:
    static constexpr char ELO_LEADERBOARD_ID[] = "elo";
    static constexpr char CONTEST_LEADERBOARD_ID[] = "contestPoints";
    static constexpr int GAMER_TAG_MIN_LENGTH = 7;
    static constexpr int LINEUP_MIN_PLAYERS = 10;

    VIEW(Picture, Logo);
    VIEW(Label, CoachName);
    VIEW(Label, GamerTag);
    VIEW(Label, RankedEnergy);
    VIEW(Label, ContestEnergy);
    VIEW(Label, LeagueLetter);
    VIEW(Group, LeagueBackground);
    VIEW(Label, LeagueLabel);
    VIEW(Label, LeagueChange);
    VIEW(Toggle, LeagueWentDown);
    VIEW(Label, LeaguePoints);
    VIEW(Group, AdButton);
    VIEW(Input, GamerTagInput);
    VIEW(Label, FriendsTitle);
    VIEW(Rows, Friends);
    VIEW(Group, FranchiseCard);
    VIEW(Group, TournamentCard);
    VIEW(Label, TournamentTitle);
    VIEW(Label, TournamentSubtitle);
    VIEW(Label, BattlePassMessage);
    VIEW(Group, LiveEventCard);
    VIEW(Label, LiveEventTitle);
    VIEW(Label, LiveEventHint);
    VIEW(MpProfilePopup, ProfilePopup);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnPlayRankedClick();
    Q_INVOKABLE ACTS void OnPlayContestClick();
    Q_INVOKABLE ACTS void OnPlayFriendlyGameClick();
    Q_INVOKABLE ACTS void OnSaveLineupClick();
    Q_INVOKABLE void OnTournamentClick();
    Q_INVOKABLE void OnFranchiseClick() { LoadScreen("MP/MpJoinFranchise"); }
    Q_INVOKABLE void OnFranchisesClick();  // the member's own franchise, else the list to join one
    Q_INVOKABLE void OnLiveEventClick();
    Q_INVOKABLE void OnLeaderboardsClick();
    Q_INVOKABLE void OnContestLeaderboardsClick();
    Q_INVOKABLE void ShowProfilePopup();
    Q_INVOKABLE void OnHelpClick() { ToastWithTranslation("mp_help_message"); }
    Q_INVOKABLE void OnFriendlyHelpClick() { ToastWithTranslation("mp_help_message_friendly"); }
    Q_INVOKABLE void OnGamerTagClick();

protected:
    std::string_view AdProduct() const override { return "ad"; }
    bool HearsFinishedAds() override;
    void OnAdEnergyGranted() override;

private:
    enum class GameKind { Ranked, Contest, Friendly };

    void Show(bool fromBack);
    void UpdateUi();
    void UpdateActionsUi();
    void UpdateTournamentUi();
    void UpdateLiveEventUi();
    void DisplayFriends();
    bool IsLiveEventOn() const;

    void StartFriendlyGame(std::string gamerTag);  // a tag typed or a friend's, sent in capitals
    void PlayMatch(GameKind kind, std::string friendTag);
    Task<> DisplayMpResultAfterTravel(std::shared_ptr<DovrinUser> opponent, GameKind kind);
    void LoadTournamentInfo();
    void JoinTournament();

    // The league line as it was last shown, and the Elo it came with: a change of league or division is then said to
    // be up or down by the Elo, whichever way the server counts its divisions.
    struct Standing {
        std::string line;
        int elo = 0;
    };
    std::optional<Standing> shownStanding;

    std::shared_ptr<MpTournament> currentTournament;
    std::optional<LiveEvent> liveEvent;
    Gate busy;
};

}  // namespace torvek
