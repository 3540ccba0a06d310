/*
 * Declares the screen of a single saga map and the state it shares with the sheet it opens over a
 * level. The sheet reads the two item flags, asks IsLevelBeingPlayed whether play is open, and
 * calls UpdateUi after a series reset. A change to these members therefore shows up in the sheet
 * as well as on the screen.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/Gate.h"
#include "ui/online/base/AbstractMpScreen.h"
#include "ui/online/saga/SagaGamePreviewDialog.h"
#include "ui/online/saga/SagaResultPanel.h"

namespace torvek {

class SagaProgression;
struct MpSagaMap;
struct MpSagaMapLevel;
struct MpSagaMaps;
namespace SagaRun {
// A type in a namespace can only be forward declared inside that namespace, hence the block.
struct Game;
struct Outcome;
}  // namespace SagaRun

// One saga map on its way: its levels, the sheet of a level with the saga items, its games, and the panel of a
// finished series.
class MpSagaMapScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    // Divided by the step below, this makes 30 steps of 100 ms.
    static constexpr int REWARD_ANIMATION_MS = 3'000;
    static constexpr int REWARD_ANIMATION_STEP_MS = 100;

    VIEW(Group, MapBackground);
    VIEW(Group, HeaderBackground);
    VIEW(Picture, MapLogo);
    VIEW(Label, MapName);
    VIEW(Label, TokenLabel);
    VIEW(Label, StarsLabel);
    VIEW(Label, EnergyLabel);
    VIEW(Rows, Levels);
    VIEW(MpLoadingCover, LoadingLayout);
    VIEW(SagaGamePreviewDialog, PreviewSheet);
    VIEW(SagaResultPanel, ResultPanel);

    MpSagaMapScreen();

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    void UpdateUi();
    void UpdateLevelsUi();
    void OnShowLevelPreview(const MpSagaMapLevel& level);
    // Q_INVOKABLE exposes the method by name through Qt's meta-object system, so a rename can
    // break callers that the compiler does not check.
    Q_INVOKABLE ACTS void PlaySagaLevel();
    Q_INVOKABLE ACTS void OnAutoWinClick();
    Q_INVOKABLE ACTS void OnEasyModeClick();
    Q_INVOKABLE ACTS void OnUseLegendItemClick();
    void CloseGameResult();

    // The level that the run of this map is at.
    bool IsLevelBeingPlayed(const MpSagaMapLevel& level) const;

    const MpSagaMaps& SagaMaps;
    std::shared_ptr<SagaProgression> sagaProgression;
    const MpSagaMap* currentMap = nullptr;
    const MpSagaMapLevel* selectedLevel = nullptr;
    bool shouldDisplayResult = false;
    // Both flags light the sheet's "active" marks, but only when the sheet redraws. Set the flag
    // before calling OnEasyModeItemUsed or OnLegendItemUsed, which do that redraw.
    bool hasUsedEasyModeItem = false;
    bool hasUsedLegendItem = false;

private:
    const MpSagaMapLevel* LevelBeingPlayed() const;
    void AddLevelCell(const MpSagaMapLevel& level, const std::vector<int>& listStars);
    void ProcessSagaGameResult(const SagaRun::Game& game, const MpSagaMapLevel& level);
    void DisplayGameResult(const SagaRun::Game& game);
    void OnSagaGameProcessed(const MpSagaMapLevel& level, const SagaRun::Outcome& outcome);
    void DisplayReward(int seriesDifference, int currencyReward, const std::optional<std::string>& droppedItemId);
    void AnimateReward(int currencyReward);
    void StartLoading(const std::string& message);
    void HideLoading();

    Gate playing;
};

}  // namespace torvek
