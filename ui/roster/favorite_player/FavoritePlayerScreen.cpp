/*
 * Shows how far the coach's favourite player has risen, what his current goal is, and lets the
 * coach pay for the next level. Arriving looks up the player and builds the ladder once; UpdateUi
 * then colours its rungs and fills in the goal, and runs again after a return or a level gained.
 * Levels count from zero inside and from one on the screen. Without a favourite player the screen
 * closes itself.
 */
#include "ui/roster/favorite_player/FavoritePlayerScreen.h"

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"

namespace torvek {
namespace {

constexpr int HELP_TOPIC = 16;
constexpr double UNREACHED_OPACITY = 0.2;

PlayerGoalsEngine& Goals() {
    return PlayerGoalsEngine::GetInstance();
}

}  // namespace

REGISTER_SCREEN(FavoritePlayerScreen, "Lineup/FavoritePlayerScreen");

std::string_view FavoritePlayerScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_FAVORITE_PLAYER;
}

void FavoritePlayerScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // BuildLadder appends to the list without clearing it, so coming back must not run it again.
    // The view is still refreshed in that case.
    if (!fromBack) {
        favoritePlayer = coachTeam->getBasketballPlayerById(Goals().GetFavoritePlayerId());
        BuildLadder();
    }
    favoritePlayer ? UpdateUi() : FinishSoon();
}

void FavoritePlayerScreen::BuildLadder() {
    const auto rewards = GetStringArray("favorite_player_awards");
    // There is one rung more than there are rewards, since the first level is where he starts: a
    // highest level of 4 gives five rungs and needs four rewards. Rung 3 shows rewards[2], and the
    // last rung has no link to a next one.
    for (int level = 0; level <= Goals().GetMaxLevel(); ++level) {
        auto& rung = ListLevelIcons.Add<FavoriteLevelCell>();
        rung.Title.SetText(GetString("favorite_player_level_formatter", level + 1));
        rung.Reward.SetText(level == 0 ? GetString("favorite_player_first_level") : rewards.at(level - 1));
        rung.LevelLink.SetVisible(level < Goals().GetMaxLevel());
    }
}

void FavoritePlayerScreen::UpdateUi() {
    const int level = Goals().GetPlayerCurrentLevel(*favoritePlayer);
    Card.SetPlayer(*favoritePlayer, *coachTeam);
    LevelLabel.SetText(GetString("favorite_player_level_formatter", level + 1));
    for (int index = 0; index < ListLevelIcons.Count(); ++index) {
        auto& rung = ListLevelIcons.At<FavoriteLevelCell>(index);
        rung.LevelIcon.SetOpacity(index <= level ? 1 : UNREACHED_OPACITY);
        // A link leads up from its rung, so it lights only when the next one is reached: at level
        // 2 rungs 0 to 2 are lit, but only links 0 and 1.
        rung.LevelLink.SetOpacity(index < level ? 1 : UNREACHED_OPACITY);
    }
    UpdateGoalUi();
}

// There are three cases: no goal left, a goal under way with its progress, and a goal completed
// with the level-up button in place of the progress.
void FavoritePlayerScreen::UpdateGoalUi() {
    const BasketballPlayer& player = *favoritePlayer;
    const auto goal = Goals().HasReachedMaxLevel(player) ? std::nullopt : Goals().GetPlayerGoal(player);
    // Null at the highest level, where no goal is asked for. What follows tests this pointer and
    // not the goal.
    const PlayerGoalMetadata* metadata = goal ? Goals().GetPlayerGoalMetadata(*goal) : nullptr;
    const bool canLevelUp = Goals().IsLevelUpAvailable(player);
    GoalDescription.SetVisible(metadata != nullptr);
    ProgressContainer.SetVisible(metadata && !canLevelUp);
    LevelUpButton.SetVisible(canLevelUp);
    if (canLevelUp) LevelUpButton.SetText(GetString("favorite_player_level_up", Goals().GetLevelUpPrice(player)));
    if (!metadata) return CurrentGoalLabel.SetText(GetString("favorite_player_max_level"));

    CurrentGoalLabel.SetText(GetString("favorite_player_goals_current", metadata->Name));
    GoalDescription.SetText(canLevelUp ? GetString("favorite_player_goals_current_completed")
                                       : StringExtensions::format(metadata->Description, goal->Target));
    ProgressText.SetText(StringExtensions::format("{0}/{1}", goal->CurrentProgress, goal->Target));
    ProgressBar.SetValue(goal->CurrentProgress, goal->Target);
}

void FavoritePlayerScreen::OnLevelUpClick() {
    // The pass is a local of the coroutine, so it is held over the wait below and given back on
    // each way out. A click that gets none ends here.
    const auto pass = levelUpGate.TryEnter();
    BasketballPlayer& player = Require(favoritePlayer, "the favourite player");
    if (!pass || !Goals().IsLevelUpAvailable(player)) co_return;

    // Price and level are read before levelling up; afterwards both would be those of the new
    // level.
    const int price = Goals().GetLevelUpPrice(player);
    const int previousLevel = Goals().GetPlayerCurrentLevel(player);
    auto levelling = TorvekEngine::LevelUpFavoritePlayer(*season, *coachTeam, player);
    const auto result = co_await levelling;
    if (result == TorvekEngine::LevelUpResult::NotEnoughPoints)
        ToastWithTranslation("favorite_player_level_up_error_tp");
    // Any result but Done ends here, with a toast only when the points were too few. What follows
    // may take the new level as given.
    if (result != TorvekEngine::LevelUpResult::Done) co_return;

    LevelUpSuccessText.SetText(
        GetString("favorite_player_level_up_success", player.name, Goals().GetPlayerCurrentLevel(player) + 1));
    // The level he left is the index of the reward he gained: going from 2 to 3 reads rewards[2],
    // the one BuildLadder put on rung 3.
    LevelUpRewardText.SetText(GetStringArray("favorite_player_awards").at(previousLevel));
    LevelUpSuccessLayout.Show();
    LevelUpSuccessLayout.Play();
    // The ladder and the goal still show the old level until this runs.
    UpdateUi();
    SendEvent(AnalyticsConstants::EVENT_FAVORITE_PLAYER_LEVEL_UP);
    DataContainer::Instance().GetAnalyticsSender().OnTrainingPointsSpent(price, "Superstar");
}

void FavoritePlayerScreen::OnHelpClick() {
    LoadScreen("More/Help", HelpArgs{HELP_TOPIC});
}

}  // namespace torvek

#include "moc_FavoritePlayerScreen.cpp"
