/*
 * Runs a saga map: lists its levels, plays the games of the current series, applies the helping
 * items and shows the result of a finished series. A tap on a cell sets selectedLevel and opens
 * the preview sheet, from which a game or an item is used. Both a played game and an automatic win
 * are counted by SagaRun::CountGame and end in OnSagaGameProcessed, which prepares the result
 * panel. The panel waits behind shouldDisplayResult until the score screen has closed.
 */
#include "ui/online/saga/MpSagaMapScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/SagaProgression.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/DovrinApi.h"
#include "online/models/DovrinUser.h"
#include "online/saga/MpSagaMap.h"
#include "online/saga/SagaRun.h"
#include "platform/Entropy.h"
#include "platform/Log.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/online/saga/MpSagaLevelCell.h"

namespace torvek {

REGISTER_SCREEN(MpSagaMapScreen, "MP/MpSagaScreen");

namespace {

using Items = SagaGamePreviewDialog;

}  // namespace

// The sheet and the panel reach back into this screen through the pointer and the callback set
// here.
MpSagaMapScreen::MpSagaMapScreen() : SagaMaps(MpSagaMaps::Instance()) {
    PreviewSheet.SagaScreen = this;
    ResultPanel.onClose = [this] { CloseGameResult(); };
}

std::string_view MpSagaMapScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_SAGA_MAP";
}

void MpSagaMapScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) {
        // Creates the progression before anything reads it, because the level cells dereference
        // the profile's pointer without a check. The screen then shares that same object, so a
        // counted game is seen by both.
        if (!globalPlayerProfile->SagaProgression) {
            globalPlayerProfile->SagaProgression = std::make_shared<SagaProgression>();
        }
        sagaProgression = globalPlayerProfile->SagaProgression;
        currentMap = SagaMaps.GetMapById(sagaProgression->CurrentSagaMapId);
        if (!currentMap) return FinishSoon();  // no map is being run
    } else if (shouldDisplayResult) {
        ResultPanel.Show();
        shouldDisplayResult = false;
    }
    UpdateUi();
}

bool MpSagaMapScreen::IsLevelBeingPlayed(const MpSagaMapLevel& level) const {
    return currentMap && sagaProgression && sagaProgression->CurrentSagaMapId == currentMap->Id &&
           sagaProgression->CurrentSagaMapLevelId == level.Id;
}

// Null when the progression has moved off the map on screen, which can happen while currentMap
// still points to it.
const MpSagaMapLevel* MpSagaMapScreen::LevelBeingPlayed() const {
    if (!currentMap || !sagaProgression || sagaProgression->CurrentSagaMapId != currentMap->Id) return nullptr;
    return currentMap->GetLevelById(sagaProgression->CurrentSagaMapLevelId);
}

void MpSagaMapScreen::UpdateUi() {
    // Guards the dereferences below and in UpdateLevelsUi, which does no check of its own.
    if (!currentMap || !sagaProgression) return;
    HideLoading();
    MapBackground.SetColor(ColorUtils::ParseColor(currentMap->BackgroundColor));
    HeaderBackground.SetColor(ColorUtils::ParseColor(currentMap->MainColor));
    MapName.SetText(currentMap->Name);
    MapLogo.SetSprite(currentMap->Logo);
    EnergyLabel.SetText(GetString("mp_energy_label", GetSagaEnergy()));
    TokenLabel.SetText(
        std::to_string(EconomicsEngine::GetInstance().GetCurrencyAmount(AbstractMpScreen::CURRENCY_SAGA_TOKENS)));
    UpdateLevelsUi();
}

void MpSagaMapScreen::UpdateLevelsUi() {
    StarsLabel.SetText(
        GetString("mp_energy_label_complete", currentMap->GetStars(*sagaProgression), currentMap->GetMaxStars()));
    const std::vector<int> stars = currentMap->GetLevelStars(*sagaProgression);
    // Cells are built once, in the order of ListLevels, and later calls only refill them. The loop
    // below relies on that order: cell i always shows level i.
    if (Levels.Count() == 0) {
        for (const MpSagaMapLevel& level : currentMap->ListLevels) AddLevelCell(level, stars);
    }
    for (int i = 0; i < Levels.Count(); ++i) {
        const MpSagaMapLevel& level = currentMap->ListLevels.at(static_cast<std::size_t>(i));
        Levels.At<MpSagaLevelCell>(i).SetLevel(*coachTeam, *globalPlayerProfile, *currentMap, level, i, stars);
    }
}

void MpSagaMapScreen::AddLevelCell(const MpSagaMapLevel& level, const std::vector<int>& listStars) {
    auto& cell = Levels.Add<MpSagaLevelCell>();
    // The cell is already added, so its own index is the count less one: the first cell gets 0.
    cell.SetLevel(*coachTeam, *globalPlayerProfile, *currentMap, level, Levels.Count() - 1, listStars);
    // The handler holds a reference to the element of currentMap's list, so that list must stay in
    // place as long as the cells do.
    cell.onClick = [this, &level] { OnShowLevelPreview(level); };
}

void MpSagaMapScreen::OnShowLevelPreview(const MpSagaMapLevel& level) {
    selectedLevel = &level;
    PreviewSheet.Show(*currentMap, level, *sagaProgression);
}

// Plays one game of the series on the selected level, if it is the current one. The cheap checks
// come before the gate, and the pass is then held until the coroutine ends, so a second tap cannot
// start another game during the request.
void MpSagaMapScreen::PlaySagaLevel() {
    if (!selectedLevel || !IsLevelBeingPlayed(*selectedLevel)) co_return;
    if (GetSagaEnergy() <= 0) co_return ToastWithTranslation("mp_energy_error");
    const auto pass = playing.TryEnter();
    if (!pass) co_return;
    // Bound before the wait, so selecting another level while the request runs does not change
    // which one is played.
    const MpSagaMapLevel& level = *selectedLevel;
    PreviewSheet.Hide();
    StartLoading(GetString("mp_play_loading", coachTeam->name));
    try {
        auto request = DovrinApi::PlaySagaGame(GetSessionId());
        const auto reply = co_await request;
        if (!reply || !reply->success) throw std::runtime_error("Response unsuccessful");
        // The Points of this reply carry the saga energy, which is stored at once so that the
        // label is right before LoadUserInfo returns.
        if (currentMpProfile) currentMpProfile->SagaEnergy = reply->Points;

        const SagaRun::Game game = SagaRun::Play(*coachTeam, level, hasUsedEasyModeItem, hasUsedLegendItem);
        // Counted before the score screen opens: this sets shouldDisplayResult, which OnNavigateTo
        // reads on the way back, and clears the item flags that Play has just used.
        ProcessSagaGameResult(game, level);
        DisplayGameResult(game);
        auto refresh = LoadUserInfo();
        co_await refresh;
        UpdateUi();
    } catch (const std::exception& error) {
        Logger::LogException(error);
        HideLoading();
        ToastWithTranslation("mp_play_game_error");
    }
}

void MpSagaMapScreen::ProcessSagaGameResult(const SagaRun::Game& game, const MpSagaMapLevel& level) {
    OnSagaGameProcessed(level, SagaRun::CountGame(*sagaProgression, *currentMap, level, game.isWin));
}

void MpSagaMapScreen::DisplayGameResult(const SagaRun::Game& game) {
    LoadScreen("GameScore", GameScoreArgs{.MpGameScore = game.gameScore,
                                          .MpTeam = game.visitorTeam,
                                          .MpHomeTeam = game.homeTeam,
                                          .HasJustEnded = true});
}

// Turns the outcome into what the panel will show. A lost series shows no reward, a won one goes
// through DisplayReward, and a game that leaves the series open prepares no panel. currentMap is
// still the map that was played, even if the progression has already left it.
void MpSagaMapScreen::OnSagaGameProcessed([[maybe_unused]] const MpSagaMapLevel& level,
                                          const SagaRun::Outcome& outcome) {
    ResultPanel.MapLogo.SetSprite(currentMap->Logo);
    const std::string mapEvent = "EVENT_SAGA_MAP_LEVEL_SERIES_" + std::to_string(currentMap->Id);
    ResultPanel.VictoryParticles.SetVisible(false);
    if (outcome.isSeriesOver && !outcome.isWin) {
        ResultPanel.Title.SetText(GetString("mp_saga_loss"));
        ResultPanel.Text.SetText(GetString("mp_saga_map_lost"));
        ResultPanel.MoneyLayout.SetVisible(false);
        ResultPanel.ItemLayout.SetVisible(false);
        ResultPanel.Stars.SetValue(0, SagaProgression::MAX_STARS);
        shouldDisplayResult = true;
        SendAnalyticsEvent("EVENT_SAGA_MAP_LEVEL_SERIES");
        SendAnalyticsEvent(mapEvent);
    } else if (outcome.IsSeriesWon()) {
        DisplayReward(outcome.seriesDifference, outcome.reward, outcome.droppedItemId);
        if (outcome.isMapCompleted) {
            ResultPanel.VictoryParticles.SetVisible(true);
            ResultPanel.VictoryParticles.Play();
            // Has to follow DisplayReward, which writes the text for a won series into the same
            // label.
            ResultPanel.Text.SetText(GetString("mp_saga_map_complete"));
        }
        SendAnalyticsEvent("EVENT_SAGA_MAP_LEVEL_SERIES");
        SendAnalyticsEvent(mapEvent);
        DataContainer::Instance().GetAnalyticsSender().OnSagaPointsEarned(outcome.reward, "Game");
    }
    SendAnalyticsEvent("EVENT_SAGA_MAP_LEVEL_GAME_END");
    if (outcome.isWin) SendAnalyticsEvent("EVENT_SAGA_MAP_LEVEL_GAME_WIN");
    // An item helps one game only, so both flags fall after each counted game, whether won or
    // lost.
    hasUsedEasyModeItem = false;
    hasUsedLegendItem = false;
    UpdateUi();
}

void MpSagaMapScreen::DisplayReward(int seriesDifference, int currencyReward,
                                    const std::optional<std::string>& droppedItemId) {
    ResultPanel.Title.SetText(GetString("mp_saga_win"));
    ResultPanel.Text.SetText(GetString("mp_saga_map_series_win"));
    ResultPanel.MoneyLayout.SetVisible(true);
    // Not awaited: the digits go on changing while the rest of the panel is filled.
    AnimateReward(currencyReward);
    const InventoryItemDefinition* item =
        droppedItemId ? EconomicsEngine::GetInstance().GetItemById(*droppedItemId) : nullptr;
    ResultPanel.ItemLayout.SetVisible(item != nullptr);
    if (item) {
        ResultPanel.ItemIcon.SetSprite(item->Icon);
        ResultPanel.ItemName.SetText(item->IsNameResKey ? GetString(item->Name) : item->Name);
    }
    shouldDisplayResult = true;
    // The stars are the margin of the series, held between 0 and MAX_STARS, so a wider margin
    // earns no more than the full row.
    ResultPanel.Stars.SetValue(std::clamp(seriesDifference, 0, SagaProgression::MAX_STARS), SagaProgression::MAX_STARS);
}

// Counts up with scrambled digits, and lands on the amount. The digits are drawn from dice of their own: a show moves
// nothing of the career, and may run while a worker holds the career's.
void MpSagaMapScreen::AnimateReward(int currencyReward) {
    // The scrambled number has as many digits as the real one, 3 for 250, so the text keeps its
    // length when the amount lands. Seeding with the reward makes equal amounts run through the
    // same digits.
    const int digits = static_cast<int>(std::to_string(currencyReward).size());
    Entropy::Source scrambler(static_cast<std::uint64_t>(currencyReward));
    for (int elapsed = 0; elapsed < REWARD_ANIMATION_MS; elapsed += REWARD_ANIMATION_STEP_MS) {
        std::string scrambled;
        {
            // The inner block ends this use of the scrambler before the Delay, so other code that
            // draws random numbers during the wait is not affected.
            const Entropy::Use scrambling(scrambler);
            for (int i = 0; i < digits; ++i) scrambled += static_cast<char>('0' + RandomExtension::NextInt(0, 9));
        }
        ResultPanel.RewardText.SetText(StringExtensions::format("+{0}", scrambled));
        co_await Delay(std::chrono::milliseconds(REWARD_ANIMATION_STEP_MS));
    }
    ResultPanel.RewardText.SetText(StringExtensions::format("+{0}", currencyReward));
}

// When no map is being run any more there is nothing to return to, so the screen closes; otherwise
// the panel is hidden and the map goes on.
void MpSagaMapScreen::CloseGameResult() {
    if (sagaProgression && sagaProgression->CurrentSagaMapId == SagaProgression::NONE) return Finish();
    ResultPanel.Hide();
    ResultPanel.VictoryParticles.SetVisible(false);
}

// Wins one game of the current series without playing it. Every refusal comes before UseItem, so a
// refused tap costs no item, and the game is counted only once the item is really spent.
void MpSagaMapScreen::OnAutoWinClick() {
    EconomicsEngine& economics = EconomicsEngine::GetInstance();
    if (economics.GetItemsCount(Items::SAGA_AUTO_WIN_ITEM) <= 0) return Refuse("saga_item_none_held");
    if (!selectedLevel || !IsLevelBeingPlayed(*selectedLevel)) return Refuse("saga_item_not_this_level");
    const MpSagaMapLevel& level = *selectedLevel;
    if (!SagaRun::AcceptsHelp(level)) return Refuse("saga_item_autowin_error");
    if (!economics.UseItem(Items::SAGA_AUTO_WIN_ITEM)) return;
    PreviewSheet.Hide();
    const SagaRun::Outcome outcome = SagaRun::CountGame(*sagaProgression, *currentMap, level, true);
    OnSagaGameProcessed(level, outcome);
    ToastWithTranslation("saga_item_autowin_used");
    SendEvent("EVENT_SAGA_ITEM_USED");
    SendEvent("EVENT_SAGA_ITEM_USED_AUTO_WIN");
    // With no game screen in between, the panel of a finished series is shown at once.
    if (shouldDisplayResult) {
        ResultPanel.Show();
        shouldDisplayResult = false;
    }
}

void MpSagaMapScreen::OnEasyModeClick() {
    EconomicsEngine& economics = EconomicsEngine::GetInstance();
    // The flag stands until a game has been counted, so a second item cannot be spent on the same
    // game.
    if (hasUsedEasyModeItem) return Refuse("saga_item_already_set");
    if (economics.GetItemsCount(Items::SAGA_EASY_MODE_ITEM) <= 0) return Refuse("saga_item_none_held");
    // The level that the next game is played on decides, whichever one the sheet shows.
    const MpSagaMapLevel* level = LevelBeingPlayed();
    if (!level) return Refuse("saga_item_not_this_level");
    if (!SagaRun::AcceptsHelp(*level)) return Refuse("saga_item_easy_mode_error");
    if (!economics.UseItem(Items::SAGA_EASY_MODE_ITEM)) return;
    hasUsedEasyModeItem = true;
    PreviewSheet.OnEasyModeItemUsed();
    ToastWithTranslation("saga_item_easy_mode_used");
}

void MpSagaMapScreen::OnUseLegendItemClick() {
    EconomicsEngine& economics = EconomicsEngine::GetInstance();
    if (hasUsedLegendItem) return Refuse("saga_item_already_set");
    if (economics.GetItemsCount(Items::SAGA_LEGEND_ITEM) <= 0) return Refuse("saga_item_none_held");
    if (!economics.UseItem(Items::SAGA_LEGEND_ITEM)) return;
    // Read by PlaySagaLevel when the next game starts. It is set only after UseItem succeeds, so
    // the help is not given without an item spent.
    hasUsedLegendItem = true;
    PreviewSheet.OnLegendItemUsed();
    ToastWithTranslation("saga_item_legends_used");
}

void MpSagaMapScreen::StartLoading(const std::string& message) {
    LoadingLayout.ShowWith(message);
    Levels.Publish();
}

// Callers do not wait for this; the cover goes after the delay while they carry on. UpdateUi calls
// it on each refresh, so it ends at once when no cover is shown.
void MpSagaMapScreen::HideLoading() {
    if (!LoadingLayout.IsShown()) co_return;
    co_await Delay(std::chrono::milliseconds(LOADING_HIDE_DELAY_MS));
    LoadingLayout.Hide();
}

}  // namespace torvek

#include "moc_MpSagaMapScreen.cpp"
