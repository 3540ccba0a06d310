/*
 * Runs the tournament screen: the countdown, the franchise places, the player's rank and the
 * contest games. Show starts several coroutines side by side, and the tournament and account loads
 * call UpdateUi when they finish, so UpdateUi has to cope with either being absent. A game goes
 * from OnPlayGameClick, which finds the opponent, to DisplayMpResultAfterTravel, which plays it,
 * reports the score and opens the result. Failures of the network calls are logged, and a failed
 * game also shows a toast.
 */
#include "ui/online/tournament/MpTournamentScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/util/Strings.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "online/models/DovrinUser.h"
#include "online/models/MpFranchises.h"
#include "online/models/MpTournament.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "ui/online/base/MpArgs.h"
#include "ui/online/base/MpMatch.h"

namespace torvek {

REGISTER_SCREEN(MpTournamentScreen, "MP/MpTournamentScreen");

namespace {

constexpr int CLOSE_DELAY_MS = 32;
constexpr char NO_RANK[] = "–";  // until the leaderboard has the player with a point or more, or fewer

}  // namespace

std::string_view MpTournamentScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_TOURNAMENT";
}

void MpTournamentScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // The rest of the screen needs a franchise, so without one it explains itself and closes
    // before any loading starts.
    if (!currentMpFranchise) {
        ToastWithTranslation("mp_franchise_required");
        return FinishSoon(CLOSE_DELAY_MS);
    }
    Show(fromBack);
}

void MpTournamentScreen::Show(bool fromBack) {
    // A fresh entry starts from the tournament the service already holds and clears the rank and
    // earned points. Coming back skips this, so the points of the game just played stay visible.
    if (!fromBack) {
        currentTournament = DovrinService::GetTournamentInfo();
        RankLabel.SetText(NO_RANK);
        PointsLayout.SetVisible(false);
        OwnFranchise.onClick = [this] { OnFranchiseClick(); };
    }
    // Neither load is awaited: each runs to its first suspension and returns, so the drawing below
    // does not wait for the network.
    LoadTournamentInfo();
    LoadTournamentRanking();
    UpdateUi();
    ListenToAds();
    CountDown();

    try {
        auto refresh = LoadUserInfo();
        co_await refresh;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        co_return;
    }
    UpdateUi();
}

void MpTournamentScreen::CountDown() {
    // Show runs on every navigation, but a refused pass skips the loop, which keeps a second
    // ticker from starting beside the first. The pass lives as long as this coroutine.
    const auto pass = countingDown.TryEnter();
    while (pass) {
        co_await Delay(std::chrono::seconds(1));
        if (currentTournament) UpdateContestEndLabel();
    }
}

// Needs a tournament; both callers check for one first. The end date and the clock's count are
// subtracted directly, so they must use the same unit.
void MpTournamentScreen::UpdateContestEndLabel() {
    const std::int64_t left = currentTournament->endDate - Clock::Now().count();
    EndLabel.SetText(GetString("tournament_end_label_formatter", FormatRemaining(left)));
}

void MpTournamentScreen::UpdateUi() {
    if (currentTournament) {
        UpdateContestEndLabel();
    } else {
        EndLabel.SetText("");
        SpecialModeLabel.SetText("");
    }
    const DovrinUser* account = currentMpProfile.get();
    // With no account loaded, the energy reads as 0.
    EnergyLabel.SetText(
        GetString("tournament_rank_formatter", account ? account->ContestEnergy : 0, TOURNAMENT_MAX_ENERGY));
    AdButton.SetVisible(account && account->CanWatchTournamentAd);

    // Redrawn on every update, so that a tournament that arrives late, or a franchise that has changed, shows.
    FranchiseBlock.SetVisible(currentTournament && currentMpFranchise);
    // The block is visible only when tournament and franchise are both present, so the code below
    // can dereference them.
    if (!FranchiseBlock.IsVisible()) return;
    const auto own = currentTournament->GetRankingOf(currentMpFranchise->Id);
    OwnFranchise.SetFranchise(*currentMpFranchise, true, own.ranking, own.points);
    DisplayFranchises();
}

// Called only from UpdateUi, after its check that both the tournament and the own franchise exist.
void MpTournamentScreen::DisplayFranchises() {
    Franchises.Clear();
    for (const MpFranchise& franchise : mpFranchises.ListFranchises) {
        // The own franchise already has its cell above the list.
        if (franchise.Id == currentMpFranchise->Id) continue;
        const auto ranking = currentTournament->GetRankingOf(franchise.Id);
        auto& cell = Franchises.Add<FranchiseCell>();
        cell.SetFranchise(franchise, true, ranking.ranking, ranking.points);
        // Captures the id rather than the franchise, so the click does not depend on the list
        // entry still being there.
        cell.onClick = [this, id = franchise.Id] { OpenFranchise(id); };
    }
}

void MpTournamentScreen::LoadTournamentInfo() {
    auto reading = ReadTournament();
    const auto tournament = co_await reading;
    // No result keeps the tournament from Show on display.
    if (!tournament) co_return;
    currentTournament = tournament;
    UpdateUi();
}

void MpTournamentScreen::LoadTournamentRanking() {
    try {
        auto request = DovrinApi::GetLeaderboardData(GetSessionId(), TOURNAMENT_LEADERBOARD_ID);
        const auto users = co_await request;
        if (!users || !currentMpProfile) co_return;
        for (const DovrinUser& user : *users) {
            // The player is found by gamer tag. The first match sets the label and ends the
            // coroutine; if nobody matches, the label stays as it was.
            if (user.gamerTag != currentMpProfile->gamerTag) continue;
            // Those level at no points are not first together.
            co_return RankLabel.SetText(user.Score != 0 ? Strings::getOrdinalFor(user.Rank) : NO_RANK);
        }
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
}

void MpTournamentScreen::OnPlayGameClick() {
    if (!currentMpProfile || currentMpProfile->ContestEnergy <= 0) co_return ToastWithTranslation("mp_energy_error");
    // The pass is held until this coroutine ends, across every await, so a second tap during a
    // game returns here and does not ask for another opponent.
    const auto pass = busy.TryEnter();
    if (!pass) co_return;
    StartLoading(GetString("mp_play_loading", coachTeam->name));
    try {
        auto request = DovrinApi::PlayContestGame(GetSessionId());
        const auto opponent = co_await request;
        // Turns an empty answer into an exception, so it takes the same path as a network error:
        // log, hide the cover, toast.
        if (!opponent) throw std::runtime_error("Null result");
        auto playing = DisplayMpResultAfterTravel(opponent);
        co_await playing;
        SendAnalyticsEvent("EVENT_MP_PLAY_GAME_CONTEST");
    } catch (const std::exception& error) {
        Logger::LogException(error);
        HideLoading();
        ToastWithTranslation("mp_play_game_error");
    }
}

// Expects a non-null opponent, and holds it by value so that it survives the suspensions. The
// loading cover is hidden here when no match was played or when the result opens; if this throws,
// the caller's catch hides it.
Task<> MpTournamentScreen::DisplayMpResultAfterTravel(std::shared_ptr<DovrinUser> opponent) {
    auto playing = MpMatch::PlayAgainst(coachTeam, opponent->TeamAsJson);
    const auto played = co_await playing;
    if (!played) {
        HideLoading();
        co_return;
    }
    const MpMatch::Result& result = *played;
    auto report =
        DovrinApi::OnContestGamePlayed(GetSessionId(), opponent->gamerTag, result.homeScore, result.visitorScore);
    const auto reply = co_await report;
    if (!reply) throw std::runtime_error("Null result");

    // Zero or negative points leave the points layout untouched.
    if (reply->Points > 0) {
        EarnedPoints.SetText(reply->Points);
        PointsLayout.SetVisible(true);
    }
    if (result.HasHomeTeamWon()) {
        ChallengesEngine::GetInstance().AddProgressToChallengesOfType(ChallengeModel::ChallengeType::PLAY_CONTEST_GAMES,
                                                                      1, false);
    }
    LoadScreen("GameScore", result.ToGameScoreArgs());
    HideLoading();
}

void MpTournamentScreen::OnFranchiseClick() {
    if (currentMpFranchise) OpenFranchise(currentMpFranchise->Id);
}

void MpTournamentScreen::OpenFranchise(int franchiseId) {
    LoadScreen("MP/MpFranchise", MpFranchiseArgs{franchiseId});
}

void MpTournamentScreen::OnLeaderboardClick() {
    // The same board that LoadTournamentRanking reads, so the list opened here is the one the rank
    // label comes from.
    LoadScreen("MP/MpBackendLeaderboard", MpLeaderboardArgs{TOURNAMENT_LEADERBOARD_ID});
}

// Needs a loaded profile, which the ad button's visibility already requires. The ad flag is
// cleared and saved before the account is read back, and the redraw then takes the button's state
// from that account.
void MpTournamentScreen::OnAdEnergyGranted() {
    currentMpProfile->CanWatchTournamentAd = false;
    DovrinService::SaveUserAccount(*currentMpProfile);
    currentMpProfile = DovrinService::GetUserAccount();
    UpdateUi();
    ToastWithTranslation("mp_ad_contest_success");
}

}  // namespace torvek

#include "moc_MpTournamentScreen.cpp"
