/*
 * Runs the multiplayer hub: it shows the account, tournament, live event and friends, and starts
 * games, lineup uploads and tournament joins. A showing is drawn first from what the device holds
 * and again once the server has answered. Games, uploads and joins share the busy guard, so only
 * one of them runs at a time, behind the loading cover. The three kinds of game go through
 * PlayMatch, which asks the server for an opponent, has the game played and reported, and turns
 * failures into toasts.
 */
#include "ui/online/dashboard/MpDashboardScreen.h"

#include <QString>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "online/models/DovrinUser.h"
#include "online/models/MpFranchise.h"
#include "online/models/MpTournament.h"
#include "platform/Log.h"
#include "platform/os/OsServices.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/online/base/MpArgs.h"
#include "ui/online/base/MpMatch.h"

namespace torvek {

REGISTER_SCREEN(MpDashboardScreen, "MP/MpDashboardScreen");

namespace {

// Thrown where the server answers with nothing, so that a null reply takes the same path as any
// other failure: logged, cover hidden, toast shown.
struct NullResult : std::runtime_error {
    NullResult() : std::runtime_error("Null result") {}
};

// Goes through QString because the text is UTF-8: upper-casing it byte by byte would miss letters
// outside ASCII.
std::string Upper(const std::string& text) {
    return QString::fromStdString(text).toUpper().toStdString();
}

// A refusal that the server explains is told as such: in the game's words where it has them, else in the server's.
std::string RefusalText(const DovrinApi::RefusedError& refusal) {
    // Only these two kinds have words of the game's own; any other refusal shows the server's
    // message unchanged.
    if (refusal.errorType == multiplayer::REFUSED_NO_ENERGY) return QuorvelComponent::GetString("mp_energy_error");
    if (refusal.errorType == multiplayer::REFUSED_OWN_GAMER_TAG) {
        return QuorvelComponent::GetString("mp_gamer_tag_error_same");
    }
    return refusal.message;
}

}  // namespace

std::string_view MpDashboardScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_DASHBOARD";
}

void MpDashboardScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    Show(fromBack);
}

// A coroutine, so OnNavigateTo returns at its first wait while the reload goes on. If the reload
// fails, what was drawn from the device stays on screen.
void MpDashboardScreen::Show(bool fromBack) {
    if (!fromBack) Logo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));
    currentTournament = DovrinService::GetTournamentInfo();
    try {
        liveEvent = DovrinService::GetCurrentLiveEvent();
    } catch (const std::exception& error) {
        Logger::LogException(error);
        // Drops the event of an earlier showing, so a failed read costs the live event card and
        // nothing else.
        liveEvent.reset();
    }
    UpdateUi();
    DisplayFriends();

    try {
        auto refresh = LoadUserInfo();
        co_await refresh;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        co_return;
    }
    // Not awaited: the tournament arrives in its own time and redraws its own card, while the
    // lines below go on with the one already held.
    LoadTournamentInfo();
    UpdateUi();
    ListenToAds();
}

void MpDashboardScreen::UpdateUi() {
    if (!currentMpProfile) return;
    const DovrinUser& account = *currentMpProfile;
    CoachName.SetText(coachTeam->coachName);
    GamerTag.SetText(account.gamerTag);
    RankedEnergy.SetText(account.Energy);
    ContestEnergy.SetText(account.ContestEnergy);

    // A league that the list does not know gets an empty letter and label.
    const QString league = QString::fromStdString(LeagueEntry(account.LeagueIndex));
    // An entry is split after its first character. "Gold", say, would give the letter "G" and hand
    // "old" to the label's format together with the division.
    LeagueLetter.SetText(league.left(1).toStdString());
    LeagueLabel.SetText(league.isEmpty()
                            ? std::string()
                            : GetString("mp_league_level_format", league.mid(1).toStdString(), account.DivisionIndex));
    // The notice is decided anew only on the first draw or when the league line reads differently,
    // so plain redraws leave a shown "up" or "down" in place. It needs an earlier standing, a
    // known league and changed points. From 1210 points to 1190 under a new line, it says down and
    // names the old line.
    if (!shownStanding || shownStanding->line != LeagueLabel.Text()) {
        const bool hasMoved = shownStanding && !league.isEmpty() && shownStanding->elo != account.Elo;
        LeagueChange.SetVisible(hasMoved);
        if (hasMoved) {
            const bool isDown = account.Elo < shownStanding->elo;
            LeagueWentDown.SetOn(isDown);
            LeagueChange.SetText(GetString(isDown ? "mp_league_down_from" : "mp_league_up_from", shownStanding->line));
        }
    }
    // Stored after the comparison, which needs the old values. The points are renewed even if the
    // line is the same: after 1200 and then 1230 in one league, a new line at 1215 counts as down.
    // An unknown league leaves the last known standing as it was.
    if (!league.isEmpty()) shownStanding = Standing{LeagueLabel.Text(), account.Elo};
    LeagueBackground.SetColor(GetLeagueColor(account.LeagueIndex));
    LeaguePoints.SetText(GetString("mp_rank_formatter", account.Elo));
    AdButton.SetVisible(account.CanWatchRankedAd);

    // Has to run before UpdateTournamentUi, which reads the visibility of the franchise card set
    // here.
    UpdateActionsUi();
    UpdateTournamentUi();
    UpdateLiveEventUi();
}

void MpDashboardScreen::UpdateActionsUi() {
    // A negative id means that the account has no franchise, and the card then invites to join
    // one.
    FranchiseCard.SetVisible(currentMpProfile->FranchiseId < 0);
}

void MpDashboardScreen::UpdateTournamentUi() {
    // Without a franchise there is no tournament to enter, so its card gives way to the franchise
    // card.
    if (FranchiseCard.IsVisible()) {
        TournamentCard.SetVisible(false);
        BattlePassMessage.SetText("");
        return;
    }
    TournamentCard.SetVisible(true);
    if (currentTournament && currentTournament->isEnabled) {
        TournamentTitle.SetText(currentTournament->title);
        TournamentSubtitle.SetText(
            GetString(currentMpProfile->isRegisteredForTournament ? "tournament_open_hint" : "tournament_join_hint"));
        BattlePassMessage.SetText(currentTournament->BattlePassMessage);
    } else {
        TournamentTitle.SetText(GetString("tournament_title_none"));
        TournamentSubtitle.SetText(GetString("tournament_title_none_hint"));
        BattlePassMessage.SetText("");
    }
}

bool MpDashboardScreen::IsLiveEventOn() const {
    // Asked both when drawing and when tapped, so an event that ends while its card is still up no
    // longer opens.
    return liveEvent && liveEvent->IsEnabled && !liveEvent->IsFinished();
}

void MpDashboardScreen::UpdateLiveEventUi() {
    LiveEventCard.SetVisible(IsLiveEventOn());
    if (!IsLiveEventOn()) return;
    LiveEventTitle.SetText(liveEvent->Name);
    LiveEventHint.SetText(liveEvent->Description);
}

void MpDashboardScreen::DisplayFriends() {
    Friends.Clear();
    const auto history = DovrinService::GetFriendsHistory();
    for (const auto& entry : history) {
        auto& cell = Friends.Add<FriendCell>();
        cell.SetUser(entry);
        // The tag is copied into the handler, because the history is a local that is gone when
        // this method returns.
        cell.onClick = [this, tag = entry.GamerTag] { StartFriendlyGame(tag); };
    }
    // Set on every redraw, so that a list that has just filled gets its title back.
    FriendsTitle.SetVisible(!history.empty());
}

void MpDashboardScreen::OnPlayRankedClick() {
    // Spares a request that the held account already rules out. The server may still refuse for
    // lack of energy, and RefusalText then gives the same words.
    if (!currentMpProfile || currentMpProfile->Energy <= 0) return ToastWithTranslation("mp_energy_error");
    PlayMatch(GameKind::Ranked, {});
}

void MpDashboardScreen::OnPlayContestClick() {
    if (!currentMpProfile || currentMpProfile->ContestEnergy <= 0) return ToastWithTranslation("mp_energy_error");
    PlayMatch(GameKind::Contest, {});
}

void MpDashboardScreen::OnPlayFriendlyGameClick() {
    const std::string typed = GamerTagInput.Text();
    // Counts UTF-16 units and not bytes: "Zoë" counts as 3, though it takes 4 bytes in UTF-8.
    if (QString::fromStdString(typed).size() < GAMER_TAG_MIN_LENGTH) return ToastWithTranslation("mp_gamer_tag_error");
    // Compared without regard to case, since PlayMatch sends the tag in upper case anyway. With no
    // account held the check is left out, and the server's own refusal has the same text.
    if (currentMpProfile && Upper(typed) == Upper(currentMpProfile->gamerTag)) {
        return ToastWithTranslation("mp_gamer_tag_error_same");
    }
    StartFriendlyGame(typed);
}

void MpDashboardScreen::StartFriendlyGame(std::string gamerTag) {
    PlayMatch(GameKind::Friendly, std::move(gamerTag));
}

void MpDashboardScreen::PlayMatch(GameKind kind, std::string friendTag) {
    // Held as a local until the coroutine ends, across every wait, so a second tap finds the guard
    // taken and is dropped without a word.
    const auto pass = busy.TryEnter();
    if (!pass) co_return;
    StartLoading(GetString("mp_play_loading", coachTeam->name));
    const std::string sessionId = GetSessionId();
    const std::string tag = Upper(friendTag);
    try {
        // Only a friendly game names its opponent; for the other two the tag is empty and is not
        // sent.
        auto request = kind == GameKind::Ranked    ? DovrinApi::PlayRankedGame(sessionId)
                       : kind == GameKind::Contest ? DovrinApi::PlayContestGame(sessionId)
                                                   : DovrinApi::PlayFriendlyGame(sessionId, tag);
        const auto opponent = co_await request;
        if (!opponent) throw NullResult();
        auto playing = DisplayMpResultAfterTravel(opponent, kind);
        co_await playing;
        SendAnalyticsEvent(kind == GameKind::Ranked    ? "EVENT_MP_PLAY_GAME_RANKED"
                           : kind == GameKind::Contest ? "EVENT_MP_PLAY_GAME_CONTEST"
                                                       : "EVENT_MP_PLAY_GAME_UNRANKED");
        // Reached only if nothing above has thrown, so a tag that the server refuses does not
        // enter the history. The list is redrawn at once to show the new entry.
        if (kind == GameKind::Friendly) {
            DovrinService::SaveFriendInHistory(*opponent, tag);
            DisplayFriends();
        }
    } catch (const DovrinApi::RefusedError& refusal) {
        // Handlers are tried in order, so the refusal stands before the general one to keep its
        // own explanation.
        Logger::LogException(DovrinApi::ToldRefusal(refusal));
        HideLoading();
        Toast(RefusalText(refusal));
    } catch (const std::exception& error) {
        Logger::LogException(error);
        HideLoading();
        ToastWithTranslation("mp_play_game_error");
    }
}

Task<> MpDashboardScreen::DisplayMpResultAfterTravel(std::shared_ptr<DovrinUser> opponent, GameKind kind) {
    auto playing = MpMatch::PlayAgainst(coachTeam, opponent->TeamAsJson);
    const auto played = co_await playing;
    if (!played) {
        HideLoading();
        co_return;
    }
    const MpMatch::Result& result = *played;

    const std::string sessionId = GetSessionId();
    const std::string opponentTag = opponent->gamerTag;
    if (kind == GameKind::Ranked) {
        // The score is reported before it is shown. If the report throws, PlayMatch catches it and
        // the score screen does not open.
        auto report = DovrinApi::OnRankedGamePlayed(sessionId, opponentTag, result.homeScore, result.visitorScore);
        co_await report;
        // Only a won ranked game moves these challenges, and only once its report has gone
        // through.
        if (result.HasHomeTeamWon()) {
            ChallengesEngine::GetInstance().AddProgressToChallengesOfType(ChallengeModel::ChallengeType::PLAY_MP_GAMES,
                                                                          1, false);
        }
    } else if (kind == GameKind::Contest) {
        auto report = DovrinApi::OnContestGamePlayed(sessionId, opponentTag, result.homeScore, result.visitorScore);
        co_await report;
    } else {
        auto report = DovrinApi::OnFriendlyGamePlayed(sessionId, opponentTag, result.homeScore, result.visitorScore);
        co_await report;
    }
    // The score screen is called up before the cover goes, so the dashboard takes no tap in
    // between.
    LoadScreen("GameScore", result.ToGameScoreArgs());
    HideLoading();
}

void MpDashboardScreen::OnSaveLineupClick() {
    // Checked before the guard and the cover, so a short roster costs neither a wait nor a
    // request.
    if (static_cast<int>(coachTeam->ListPlayers.size()) < LINEUP_MIN_PLAYERS) {
        co_return ToastWithTranslation("mp_save_lineup_error_size");
    }
    const auto pass = busy.TryEnter();
    if (!pass) co_return;
    StartLoading(GetString("mp_save_lineup_loading"));
    try {
        auto writing = MpMatch::WriteTeam(coachTeam);
        const std::string teamAsJson = co_await writing;
        auto upload = DovrinApi::SaveTeam(GetSessionId(), teamAsJson);
        const auto reply = co_await upload;
        // A missing reply and a refusal both become an exception. Its message is only for the log,
        // as the player gets the general toast.
        if (!reply || reply->IsRefusal()) throw std::runtime_error(reply ? reply->message : "Null result");
        ToastWithTranslation("mp_save_lineup_success");
        HideLoading();
        SendAnalyticsEvent("EVENT_MP_SAVE_LINEUP");
    } catch (const std::exception& error) {
        Logger::LogException(error);
        HideLoading();
        ToastWithTranslation("mp_save_lineup_error");
    }
}

void MpDashboardScreen::LoadTournamentInfo() {
    auto reading = ReadTournament();
    const auto tournament = co_await reading;
    // On null the tournament already held stays on the card.
    if (!tournament) co_return;
    currentTournament = tournament;
    UpdateTournamentUi();
}

void MpDashboardScreen::OnTournamentClick() {
    if (!currentTournament || !currentTournament->isEnabled || !currentMpProfile) return;
    // The tournament is open only to accounts with a franchise, as UpdateTournamentUi shows by
    // hiding the card.
    if (currentMpProfile->FranchiseId < 0) return;
    if (currentMpProfile->isRegisteredForTournament) return LoadScreen("MP/MpTournament");
    JoinTournament();
}

// Joins, uploads the coach's team and reads the account again, in that order. A throw at any step
// skips the rest and ends in the error toast.
void MpDashboardScreen::JoinTournament() {
    const auto pass = busy.TryEnter();
    if (!pass) co_return;
    StartLoading(GetString("tournament_join_loading"));
    try {
        const std::string sessionId = GetSessionId();
        auto joining = DovrinApi::JoinTournament(sessionId);
        const auto tournament = co_await joining;
        if (!tournament) throw NullResult();
        currentTournament = tournament;
        // Stored as soon as the join is answered, so a later failure of the upload does not lose
        // the tournament.
        DovrinService::SaveTournamentInfo(*tournament);
        // Marks the held account for the time until the reload below brings the server's own
        // answer.
        currentMpProfile->isRegisteredForTournament = true;

        auto writing = MpMatch::WriteTeam(coachTeam);
        const std::string teamAsJson = co_await writing;
        auto upload = DovrinApi::SaveTeam(sessionId, teamAsJson);
        co_await upload;
        auto refresh = LoadUserInfo();
        co_await refresh;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        HideLoading();
        co_return ToastWithTranslation("tournament_join_error");
    }
    HideLoading();
    UpdateUi();
    // After the reload the server has the last word: a join that it has not recorded opens nothing, and is said so
    // once, instead of joining again.
    if (!currentMpProfile->isRegisteredForTournament) co_return ToastWithTranslation("tournament_join_error");
    LoadScreen("MP/MpTournament");
    ToastWithTranslation("tournament_join_success");
}

void MpDashboardScreen::OnFranchisesClick() {
    // Members go straight to their franchise's page, all others to the list for joining one.
    if (currentMpFranchise) return LoadScreen("MP/MpFranchise", MpFranchiseArgs{currentMpFranchise->Id});
    LoadScreen("MP/MpJoinFranchise");
}

void MpDashboardScreen::OnLiveEventClick() {
    if (IsLiveEventOn()) LoadScreen("MP/MpLiveEvent");
}

void MpDashboardScreen::OnLeaderboardsClick() {
    LoadScreen("MP/MpBackendLeaderboard", MpLeaderboardArgs{ELO_LEADERBOARD_ID});
}

void MpDashboardScreen::OnContestLeaderboardsClick() {
    LoadScreen("MP/MpBackendLeaderboard", MpLeaderboardArgs{CONTEST_LEADERBOARD_ID});
}

void MpDashboardScreen::ShowProfilePopup() {
    if (currentMpProfile) ProfilePopup.Show(*currentMpProfile, false);
}

void MpDashboardScreen::OnGamerTagClick() {
    if (!currentMpProfile) return;
    ToastWithTranslation("mp_gamer_tag_hint");
    OsServices::Instance().clipboard->SetText(currentMpProfile->gamerTag);
}

// This screen goes on listening while another lies on top of it. Without the check, one finished
// ad could be paid here as well as there.
bool MpDashboardScreen::HearsFinishedAds() {
    // The tournament screen above hears of its own ads.
    return Manager().CurrentScreen() == this;
}

void MpDashboardScreen::OnAdEnergyGranted() {
    // Set on top of the reloaded account and stored with it, so that UpdateUi hides the ad button.
    currentMpProfile->CanWatchRankedAd = false;
    DovrinService::SaveUserAccount(*currentMpProfile);
    ToastWithTranslation("mp_ad_success");
    UpdateUi();
}

}  // namespace torvek

#include "moc_MpDashboardScreen.cpp"
