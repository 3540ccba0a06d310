/*
 * Shows the coach how the season ended and closes it on request. OnNavigateTo fetches the career,
 * and UpdateUi turns its season into a review from which the headline, the award and the buttons
 * follow. A coach who was fired can only go to the main menu; any other starts the next season,
 * which closes this one while a loading cover is up.
 */
#include "ui/shell/end_season/EndSeasonScreen.h"

#include <array>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/SeasonEnd.h"
#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/OsHelpers.h"
#include "engine/core/util/NumberExtensions.h"
#include "engine/core/util/Strings.h"
#include "platform/AppSettings.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {
namespace {

constexpr std::array AWARDS{"gfx/awards/cup", "gfx/awards/medal_silver", "gfx/awards/medal_bronze"};  // by place
// Follows the number of pictures, so another award also widens the podium and adds a star.
constexpr int MOST_STARS = AWARDS.size();

struct Verdict {
    const char* headlineKey;
    const char* textKey;
};

// The order of the tests decides. Being fired outranks any result, even the cup, and a place below
// 1 means that the playoffs were missed. Of the places left, 2 is the lost final and 3 or more an
// earlier exit.
Verdict Judge(const SeasonReview& review) {
    if (review.isFired) return {"end_season_outcome_fired", "end_season_fired"};
    if (review.playoffPlace == 1) return {"end_season_outcome_cup", "end_season_label_cup"};
    if (review.playoffPlace < 1) return {"end_season_outcome_conference", "end_season_label_no_playoffs"};
    return {review.playoffPlace == 2 ? "end_season_outcome_final" : "end_season_outcome_playoffs",
            "end_season_label_playoffs"};
}

}  // namespace

REGISTER_SCREEN(EndSeasonScreen, "EndSeasonScreen");

std::string_view EndSeasonScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_END_SEASON;
}

void EndSeasonScreen::OnNavigateTo(INavigationArgs, bool) {
    FetchCareer();
    if (!season->isOffseason) UpdateUi();  // a close that failed late has already replaced the season on show
}

void EndSeasonScreen::UpdateUi() {
    const SeasonReview review = SeasonEnd::Review(*season);
    const Verdict verdict = Judge(review);
    UpdateHeaderUi();
    UpdateAwardUi(review);

    Outcome.SetText(GetString(verdict.headlineKey));
    RankingTitle.SetText(Strings::getOrdinalFor(review.finalPlace));
    RankingOf.SetText(
        GetString(review.playoffPlace >= 1 ? "end_season_place_playoffs" : "end_season_place_conference"));
    RankingText.SetText(
        GetString(verdict.textKey, NumberExtensions::toPercentageString(review.winPercentage), review.budgetBonus));
    SeasonScore.SetText(GetString("end_season_season_score", review.seasonScore));

    const bool hasStorePage = !AppSettings::Instance().packageId.empty();
    // Reads the visibility that UpdateAwardUi has set, so that call must come first. The button
    // needs a podium place, a store page and a coach who has kept the job.
    RateGameButton.SetVisible(hasStorePage && StarsContainer.IsVisible() && !review.isFired);
    NextSeasonButton.SetVisible(!review.isFired);
    MainMenuButton.SetVisible(review.isFired);

    SeasonEnd::PostSeasonScoreOnLeaderboards(*season, GetGameSettings());
}

void EndSeasonScreen::UpdateHeaderUi() {
    TeamName.SetText(coachTeam->teamCompleteName());
    TeamHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    TeamHeaderLogo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));
}

void EndSeasonScreen::UpdateAwardUi(const SeasonReview& review) {
    // Also keeps the index into AWARDS within range further down.
    const bool isOnPodium = review.finalPlace >= 1 && review.finalPlace <= MOST_STARS;
    StarsContainer.SetVisible(isOnPodium);
    GoodRankAnimator.SetVisible(isOnPodium);
    AwardImage.SetVisible(isOnPodium);
    NoResultSeasonImage.SetVisible(!isOnPodium);
    if (!isOnPodium) return;

    // The first place gets 3 + 1 - 1 = 3 stars of 3, the third place 1.
    StarsAnimator.SetValue(MOST_STARS + 1 - review.finalPlace, MOST_STARS);
    AwardImage.SetSprite(AWARDS.at(review.finalPlace - 1));
    if (review.playoffPlace == 1) Outcome.SetColor(ColorUtils::LeagueGoldColor);
}

void EndSeasonScreen::OnStartNewSeasonClick() {
    // The pass is held until the coroutine ends, so a second click while the season is being
    // closed gets none and does nothing.
    const auto pass = closing.TryEnter();
    if (!pass) co_return;

    LoadingScreen.Show();
    try {
        const Task<> close = SeasonEnd::Close();
        co_await close;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        LoadingScreen.Hide();
        ToastWithTranslation("end_season_failed");
        // The close may have replaced the season before it failed, so the career is fetched again
        // to keep this screen from holding the old one.
        co_return FetchCareer();
    }
    ReplaceWith("NextGameScreen");
}

void EndSeasonScreen::OnRateGameClick() {
    SendEvent(AnalyticsConstants::EVENT_END_RATE_GAME);
    OsTaskHelper::OpenStorePage();
}

void EndSeasonScreen::OnMainMenuClick() {
    DataContainer::Instance().RestartGame();
    Manager().DisplayScene(Scenes::MAIN_MENU);
}

}  // namespace torvek

#include "moc_EndSeasonScreen.cpp"
