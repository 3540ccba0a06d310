/*
 * Shows the week's pass and lets its rewards be claimed one at a time. A first visit fetches the
 * progression and the tournament, fills both tracks and draws them; without an enabled tournament
 * the screen closes itself instead. Taps on cells come back through OnClaimReward, which waits for
 * the claim and redraws, so the cells follow the shared progression object.
 */
#include "ui/online/battle_pass/BattlePassScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/model/BattlePassProgression.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "online/DovrinService.h"
#include "online/battle_pass/BattlePassClaim.h"
#include "online/models/DovrinUser.h"
#include "online/models/MpTournament.h"
#include "platform/Log.h"

namespace torvek {

REGISTER_SCREEN(BattlePassScreen, "MP/BattlePassScreen");

namespace {

// Positions in the Tracks dropdown, so they have to follow the order of its entries.
constexpr int PREMIUM_TAB = 0;
constexpr int FREE_TAB = 1;

}  // namespace

std::string_view BattlePassScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_BATTLE_PASS";
}

void BattlePassScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // Coming back only redraws: the progression, the tournament and the cells of the first visit
    // are still held.
    if (fromBack) return UpdateUi();
    // The new progression is stored in the profile first and then shared with this screen, so both
    // see the same claims.
    if (!globalPlayerProfile->BattlePassProgression) {
        globalPlayerProfile->BattlePassProgression = std::make_shared<BattlePassProgression>();
    }
    battlePassProgression = globalPlayerProfile->BattlePassProgression;
    currentTournament = DovrinService::GetTournamentInfo();
    if (!currentTournament || !currentTournament->isEnabled) return CloseAsExpired();

    // Comes before the drawing, so that the cells show the progression as this check leaves it.
    battlePassProgression->CheckCurrentWeek(currentTournament->week);
    FreeView.Init(*this, BattlePass::Free());
    PremiumView.Init(*this, BattlePass::Premium());
    UpdateUi();
    ShowTrack(true);
}

void BattlePassScreen::CloseAsExpired() {
    // The wait lets OnNavigateTo return before the screen is finished.
    co_await Delay(std::chrono::milliseconds(CLOSE_DELAY_MS));
    ToastWithTranslation("battle_pass_expired");
    Finish();
}

void BattlePassScreen::UpdateUi() {
    if (!currentTournament || !battlePassProgression) return;
    Title.SetText(GetString("battle_pass_title", currentTournament->GetShownWeek()));
    FreeView.UpdateCells(*battlePassProgression, currentMpProfile.get());
    PremiumView.UpdateCells(*battlePassProgression, currentMpProfile.get());

    // Level and bar are read from the free track, whichever of the two is on show.
    const BattlePass& freePass = BattlePass::Free();
    const int currentXp = currentMpProfile ? currentMpProfile->BattlePassXp : 0;
    LevelLabel.SetText(freePass.GetLevel(currentXp));
    const BattlePass::Progress progress = freePass.GetProgress(currentXp);
    if (progress.upper) {
        // The bar covers only the current level, while the label counts from zero. With bounds 100
        // and 250 and 130 points, the bar stands at 30 of 150 and the label reads "130/250".
        // Without an upper bound the bar is full.
        XpProgress.SetValue(currentXp - progress.lower, *progress.upper - progress.lower);
        XpLabel.SetText(StringExtensions::format("{0}/{1}", currentXp, *progress.upper));
    } else {
        XpProgress.SetValue(1);
        XpLabel.SetText("MAX");
    }
    BattlePassMessage.SetText(currentTournament->BattlePassMessage);
}

void BattlePassScreen::OnFreePassClick() {
    ShowTrack(false);
}

void BattlePassScreen::OnPremiumPassClick() {
    ShowTrack(true);
}

void BattlePassScreen::ShowTrack(bool isPremium) {
    Tracks.SetValue(isPremium ? PREMIUM_TAB : FREE_TAB);
    PremiumView.SetVisible(isPremium);
    FreeView.SetVisible(!isPremium);
    (isPremium ? PremiumView : FreeView).Play();  // fades in
}

void BattlePassScreen::OnClaimReward(BattlePassStep step, bool isPremium) {
    // One claim at a time: a tap that comes while another claim is awaited is dropped.
    if (isClaimingReward || !battlePassProgression || !currentTournament) co_return;
    const BattlePass& pass = isPremium ? BattlePass::Premium() : BattlePass::Free();
    const int currentXp = currentMpProfile ? currentMpProfile->BattlePassXp : 0;
    // Judged again from the current progression and experience, since the step was copied into the
    // cell's handler when the cell was made.
    if (!step.IsClaimable(false, pass.LastClaimedOf(*battlePassProgression), currentXp)) co_return;

    isClaimingReward = true;
    bool isRefused = false;
    try {
        // The claim is the engine's: it is granted and recorded even if this screen is gone by then.
        // An elite title goes to the week that the claims belong to, which the server's may have left behind.
        auto claim = BattlePassClaim::Claim(step, isPremium, battlePassProgression->CurrentWeek, season, coachTeam);
        co_await claim;
    } catch (const BattlePassClaim::Refused& refusal) {
        isRefused = true;
        Logger::LogException(refusal);  // as a message: the step stays to be claimed
        ToastWithTranslation("battle_pass_claim_refused");
    } catch (const std::exception& error) {
        Logger::LogException(error);
        ToastWithTranslation("battle_pass_claim_error");
    }
    if (!isRefused) SendAnalyticsEvent("EVENT_BATTLE_PASS_CLAIM");
    // Reached after success and after either failure, so the next tap is accepted again.
    isClaimingReward = false;
    UpdateUi();
}

}  // namespace torvek

#include "moc_BattlePassScreen.cpp"
