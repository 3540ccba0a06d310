/*
 * Fills the trophy room of one team from its titles, its roster, the user's profile and its
 * stadium. Navigation picks the team once and keeps it in selectedTeam; every update method reads
 * that pointer without checking it, so none may run before it is set. UpdateUi redraws all
 * sections and can run repeatedly, as it does on each return to the screen. Counted awards share
 * one helper that hides a label at zero, while the shelf shows only won or not won.
 */
#include "ui/franchise/awards/AwardsScreen.h"

#include <algorithm>
#include <array>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/franchise/challenges/ChallengeModel.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/stadium/Stadium.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "ui/kit/theme/CountMark.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

// The shelf, left to right: its pictures under "gfx/trophies/" and the name under each.
struct Trophy {
    const char* picture;
    // Key of the localized name, not the text itself.
    const char* key;
};
// The order is tied to the isLit array in UpdateAwardsShelf, which is read by the same index. A
// trophy added, removed or moved here needs the same change there, or the wrong one lights up or
// the index runs past the end.
constexpr std::array SHELF{
    Trophy{"conference", "awards_shelf_conference"},
    Trophy{"league", "awards_shelf_league"},
    Trophy{"ulvik", "awards_shelf_ulvik"},
    Trophy{"ostrand", "awards_shelf_ostrand"},
    Trophy{"mvp", "awards_shelf_mvp"},
    Trophy{"rookie", "awards_shelf_rookie"},
    Trophy{"coach", "awards_shelf_coach"},
};

}  // namespace

REGISTER_SCREEN(AwardsScreen, "Clubhouse/AwardsScreen");

// An unwon trophy needs a second picture with the "_dim" ending: "mvp" loads gfx/trophies/mvp when
// lit and gfx/trophies/mvp_dim when not.
void AwardsShelfItem::SetTrophy(std::string_view name, std::string_view key, bool isLit) {
    ItemText.SetText(GetString(key));
    // A trophy not yet won is its own dark silhouette: tinting a picture would need a shader.
    ItemImage.SetSprite(std::string("gfx/trophies/") + std::string(name) + (isLit ? "" : "_dim"));
    Lit.SetVisible(isLit);
}

std::string_view AwardsScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_AWARDS;
}

void AwardsScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On the way back the team chosen at the first visit is still held, so the arguments are not
    // read again and the sections are only redrawn.
    if (fromBack) return UpdateUi();

    const auto* awardsArgs = args.As<AwardsArgs>();
    // Without arguments of this type the screen shows the coach's own team.
    const std::string teamId = awardsArgs ? awardsArgs->TeamId : DataContainer::Instance().getPlayerTeamId();
    selectedTeam = season->getTeamById(teamId);
    // An id that the season does not know closes the screen before anything is drawn, as the
    // updates would dereference null.
    if (!selectedTeam) return FinishSoon();
    UpdateUi();
    // Reached only on a forward visit with a known team; another club's trophy room counts as well
    // as the coach's own.
    ChallengesEngine::GetInstance().AccomplishStarterChallenge(StarterStep::OPEN_AWARDS);
}

void AwardsScreen::UpdateUi() {
    UpdateHeaderUi();
    UpdateAwardsShelf();
    updateTeamAwardsUi();
    updatePlayerAwardsUi();
    updateCoachAwardsUi();
    updateBallparkAwardsUi();
}

// A title won repeatedly is in the list repeatedly, so a list of league, conference, league gives
// 2 for the league.
int AwardsScreen::CountTeamAward(int award) const {
    return static_cast<int>(std::ranges::count(selectedTeam->listTeamTitles, award));
}

// Counts players and not titles: someone who holds the title adds one however often he won it.
// Only the present roster is searched, so a title goes when its holder leaves.
int AwardsScreen::CountRosterTitle(int title) const {
    return static_cast<int>(std::ranges::count_if(selectedTeam->ListPlayers,
                                                  [title](const auto& player) { return player->HasTitle(title); }));
}

void AwardsScreen::UpdateHeaderUi() {
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(selectedTeam->logo));
    CoachName.SetText(selectedTeam->coachName);
    CoachOverallRecord.SetText(GetString("dash_formatter", selectedTeam->overallWins, selectedTeam->overallLosses));
    CoachSubtitle.SetText(GetString("awards_subtitle", selectedTeam->getTeamCompleteName(true)));
}

void AwardsScreen::UpdateAwardsShelf() {
    // In the order of SHELF. The roster counts are compared with zero to give bool like the
    // others, since the array's type is deduced and must be the same for all.
    const std::array isLit{
        selectedTeam->hasAward(SportsTeam::AWARD_CONFERENCE_CHAMPION),
        selectedTeam->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION),
        selectedTeam->hasAward(SportsTeam::AWARD_ULVIK_AWARD),
        selectedTeam->hasAward(SportsTeam::AWARD_OSTRAND_AWARD),
        CountRosterTitle(BasketballPlayer::TITLE_MVP) > 0,
        CountRosterTitle(BasketballPlayer::TITLE_ROOKIE_YEAR) > 0,
        selectedTeam->hasAward(SportsTeam::AWARD_COACH_YEAR),
    };
    // Without this, each return to the screen would add another seven trophies behind the old
    // ones.
    AwardsShelfItems.Clear();
    for (std::size_t i = 0; i < SHELF.size(); ++i) {
        AwardsShelfItems.Add<AwardsShelfItem>().SetTrophy(SHELF[i].picture, SHELF[i].key, isLit[i]);
    }
}

void AwardsScreen::setAwardsLabel(Label& label, const std::string& text, int count) {
    // Written as every count is, from the first one on, so that one title and two read alike.
    label.SetVisible(count > 0);
    // The text is set even for a count of zero, where the label is hidden and nobody reads it.
    label.SetText(CountMark(text, count));
}

void AwardsScreen::setAwardsWithCountLabel(Label& label, std::string_view key, int count) {
    setAwardsLabel(label, GetString(key), count);
}

void AwardsScreen::updateTeamAwardsUi() {
    const int titles = CountTeamAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    const int conferenceTitles = CountTeamAward(SportsTeam::AWARD_CONFERENCE_CHAMPION);
    const int coachYears = CountTeamAward(SportsTeam::AWARD_COACH_YEAR);
    // Counts are never negative, so the sum is zero only when each of them is. The Ulvik and
    // Ostrand awards are left out here and shown in the coach's section.
    TeamAwardsEmpty.SetVisible(titles + conferenceTitles + coachYears == 0);

    // The team's conference is an index into the localized names, so that array must keep the
    // order of the conference numbers.
    const std::string conference = GetStringArray("conferences").at(selectedTeam->conference);
    setAwardsLabel(AwardsBaseballCupChampion, GetString("awards_playoffs_champion"), titles);
    setAwardsLabel(AwardsConferenceChampion, GetString("awards_conference_champion", conference), conferenceTitles);
    setAwardsLabel(AwardsCoachYear, GetString("awards_coach_year"), coachYears);
}

void AwardsScreen::updatePlayerAwardsUi() {
    const int mvps = CountRosterTitle(BasketballPlayer::TITLE_MVP);
    // All-stars are judged by the player's present level, not by a title, so this number can fall
    // when a level changes.
    const int allStars = static_cast<int>(std::ranges::count_if(selectedTeam->ListPlayers, [](const auto& player) {
        return player->playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    }));
    const int rookies = CountRosterTitle(BasketballPlayer::TITLE_ROOKIE_YEAR);
    setAwardsWithCountLabel(AwardsMvpBatters, "awards_mvp_batters", mvps);
    setAwardsWithCountLabel(AwardsAllStars, "awards_all_stars", allStars);
    setAwardsWithCountLabel(AwardsRoty, "awards_roty", rookies);
    // A player can count more than once, as an MVP who is also an all-star gives 2; that does no
    // harm, because the sum is only compared with zero.
    PlayerAwardsEmpty.SetVisible(mvps + allStars + rookies == 0);
}

void AwardsScreen::updateCoachAwardsUi() {
    // The user's own seasons, whichever team is shown.
    const int seasons = playerProfile->SeasonsCount;
    // Zero seasons gets a sentence of its own instead of a count.
    AwardsCoachSeasonsCount.SetText(seasons > 0 ? CountMark(GetString("awards_coach_seasons_count"), seasons)
                                                : GetString("awards_coach_first_season"));
    AwardsUlvikAward.SetVisible(selectedTeam->hasAward(SportsTeam::AWARD_ULVIK_AWARD));
    AwardsOstrandAward.SetVisible(selectedTeam->hasAward(SportsTeam::AWARD_OSTRAND_AWARD));
}

void AwardsScreen::updateBallparkAwardsUi() {
    const auto stadium = StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(selectedTeam->id);
    // The stadium may be null, so it is tested before its list is read; no stadium and no awards
    // both hide the card.
    const bool hasAwards = stadium && !stadium->ListAwards.empty();
    AwardsBallparkCard.SetVisible(hasAwards);
    // Also keeps the lines below from dereferencing a null stadium. The labels keep their old
    // texts, unseen inside the hidden card.
    if (!hasAwards) return;

    // Counts repeats as well: a list with the food award twice shows that one label with a count
    // of 2, and the other three stay hidden.
    const auto count = [&](int award) { return static_cast<int>(std::ranges::count(stadium->ListAwards, award)); };
    setAwardsLabel(AwardsBestBallparkAward, GetString("awards_stadium_best_ballpark"),
                   count(Stadium::AWARD_BEST_BALLPARK));
    setAwardsLabel(AwardsBestFoodBallparkAward, GetString("awards_stadium_best_food_ballpark"),
                   count(Stadium::AWARD_BEST_FOOD));
    setAwardsLabel(AwardsBestShoppingBallparkAward, GetString("awards_stadium_best_shop_ballpark"),
                   count(Stadium::AWARD_BEST_SHOPPING));
    setAwardsLabel(AwardsBestValueBallparkAward, GetString("awards_stadium_best_value_ballpark"),
                   count(Stadium::AWARD_BEST_FAMILY_VALUE));
}

}  // namespace torvek

#include "moc_AwardsScreen.cpp"
