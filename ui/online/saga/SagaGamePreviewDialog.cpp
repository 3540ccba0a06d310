/*
 * Draws the sheet of a level and handles the series reset item. Show stores the level and the
 * progression, and UpdateUi draws from them, from the wallet and from the map screen's state. The
 * reset is carried out wholly here, whereas for the legend and easy mode items the sheet only
 * shows the effect once they have been used.
 */
#include "ui/online/saga/SagaGamePreviewDialog.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/SagaProgression.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/saga/MpSagaMap.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/online/saga/MpSagaLevelCell.h"
#include "ui/online/saga/MpSagaMapScreen.h"

namespace torvek {

// Keeps the addresses of its arguments, not copies, so all three must outlive the sheet's use of
// them. They are stored before UpdateUi, which would otherwise return without drawing. The base
// Show is qualified because this overload hides it.
void SagaGamePreviewDialog::Show(const MpSagaMap& map, const MpSagaMapLevel& level, SagaProgression& progression) {
    currentMap = &map;
    currentLevel = &level;
    sagaProgression = &progression;
    UpdateUi();
    GameBottomSheet::Show();
}

void SagaGamePreviewDialog::UpdateUi() {
    if (!currentLevel || !sagaProgression) return;
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(currentLevel->TeamLogo));
    TeamName.SetText(currentLevel->GetCompleteTeamName());
    Modifiers.SetText(MpSagaLevelCell::GetModifiersLabel(currentLevel->GameConfig));
    SeriesState.SetText(
        StringExtensions::format("{0}-{1}", sagaProgression->CurrentSeriesWins, sagaProgression->CurrentSeriesLoses));
    // Without a map screen attached, play stays disabled, as it does for a level other than the
    // one the run is at.
    const bool isBeingPlayed = SagaScreen && SagaScreen->IsLevelBeingPlayed(*currentLevel);
    PlayButton.SetEnabled(isBeingPlayed);

    EconomicsEngine& economics = EconomicsEngine::GetInstance();
    ResetCount.SetText(economics.GetItemsCount(SAGA_RESET_ITEM));
    AutoWinCount.SetText(economics.GetItemsCount(SAGA_AUTO_WIN_ITEM));
    EasyModeCount.SetText(economics.GetItemsCount(SAGA_EASY_MODE_ITEM));
    LegendCount.SetText(economics.GetItemsCount(SAGA_LEGEND_ITEM));
    EasyModeActive.SetVisible(SagaScreen && SagaScreen->hasUsedEasyModeItem);
    LegendActive.SetVisible(SagaScreen && SagaScreen->hasUsedLegendItem);
}

// Checks that cost nothing come first: at 0-0 there is nothing to reset, so the item is refused
// before the wallet is touched.
void SagaGamePreviewDialog::OnResetClick() {
    if (!sagaProgression) return;
    if (sagaProgression->CurrentSeriesWins == 0 && sagaProgression->CurrentSeriesLoses == 0) {
        return Refuse("saga_item_reset_error");
    }
    if (EconomicsEngine::GetInstance().GetItemsCount(SAGA_RESET_ITEM) <= 0) {
        return Refuse("saga_item_none_held");
    }
    // The item must be spent before the series changes, so a failed use leaves the score alone.
    // The save follows the reset so that the profile holds the cleared series.
    if (!EconomicsEngine::GetInstance().UseItem(SAGA_RESET_ITEM)) return;
    sagaProgression->ResetSeries();
    DataContainer::Instance().SaveGlobalPlayerProfile();
    ResetParticles.Play();
    ToastWithTranslation("saga_item_reset_used");
    UpdateUi();
    if (SagaScreen) SagaScreen->UpdateUi();
    SendEvent("EVENT_SAGA_ITEM_USED");
    SendEvent("EVENT_SAGA_ITEM_USED_RESET");
}

// Spends nothing and sets no flag; the mark it redraws comes from the map screen's
// hasUsedLegendItem. As with the other items, two events go out, a general one and one for this
// item.
void SagaGamePreviewDialog::OnLegendItemUsed() {
    LegendParticles.Play();
    UpdateUi();
    SendEvent("EVENT_SAGA_ITEM_USED");
    SendEvent("EVENT_SAGA_ITEM_USED_LEGEND");
}

void SagaGamePreviewDialog::OnEasyModeItemUsed() {
    EasyModeParticles.Play();
    UpdateUi();
    SendEvent("EVENT_SAGA_ITEM_USED");
    SendEvent("EVENT_SAGA_ITEM_USED_EASY_MODE");
}

}  // namespace torvek

#include "moc_SagaGamePreviewDialog.cpp"
