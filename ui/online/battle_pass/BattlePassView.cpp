/*
 * Fills a track with one cell per step and passes taps on to the screen. Init has to run before
 * anything else, since the other methods use the track and screen it sets.
 */
#include "ui/online/battle_pass/BattlePassView.h"

#include "engine/core/model/BattlePassProgression.h"
#include "online/models/DovrinUser.h"
#include "ui/online/battle_pass/BattlePassCell.h"
#include "ui/online/battle_pass/BattlePassScreen.h"

namespace torvek {

void BattlePassView::Init(BattlePassScreen& owner, const BattlePass& track) {
    screen = &owner;
    pass = &track;
    UpdateUi();
}

void BattlePassView::UpdateUi() {
    Cells.Clear();
    for (const BattlePassStep& step : pass->ListSteps) AddRewardCell(step);
}

void BattlePassView::AddRewardCell(const BattlePassStep& step) {
    auto& cell = Cells.Add<BattlePassCell>();
    cell.SetStep(*pass, step);
    // The step is copied, as the handler runs long after the loop; the cell can be a reference
    // because the handler belongs to it.
    cell.onClick = [this, &cell, step, isPremium = pass->IsPremium] {
        cell.ClaimParticles.Play();
        screen->OnClaimReward(step, isPremium);
    };
}

void BattlePassView::UpdateCells(const BattlePassProgression& battlePassProgression, const DovrinUser* user) {
    if (Cells.Count() == 0) UpdateUi();
    // Without an account the experience counts as 0.
    const int currentXp = user ? user->BattlePassXp : 0;
    for (int i = 0; i < Cells.Count(); ++i) {
        Cells.At<BattlePassCell>(i).UpdateStatus(false, pass->LastClaimedOf(battlePassProgression), currentXp);
    }
}

}  // namespace torvek

#include "moc_BattlePassView.cpp"
