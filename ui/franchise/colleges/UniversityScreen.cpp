/*
 * Shows one program and lets the coach spend friendship points on it. A forward arrival looks the
 * program up by id and keeps it in the two members that the other methods read; coming back reuses
 * them and only redraws. Buying friendship takes two taps: the first checks the rules and opens a
 * sheet with the cost, the second closes the sheet, makes the purchase and redraws the page.
 */
#include "ui/franchise/colleges/UniversityScreen.h"

#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/UniversityData.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/core/util/Strings.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "platform/Log.h"
#include "ui/franchise/colleges/UniversityCells.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {
namespace {

// The level of friendship from which a specialty is told.
constexpr int FIRST_SPECIALTY_LEVEL = 1;
// At friendship 1 the first specialty is named and the second still reads as unknown; at 2 both
// are named.
constexpr int SECOND_SPECIALTY_LEVEL = 2;

}  // namespace

REGISTER_SCREEN(UniversityScreen, "Clubhouse/UniversityScreen");

std::string_view UniversityScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_DRAFT_UNIVERSITY;
}

void UniversityScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // The program's id is read from the arguments only on a forward arrival; on the way back the
    // pointers from the first visit still stand.
    if (!fromBack) {
        const int id = Require(args.As<UniversityArgs>(), "the program to show").UniversityId;
        UniversityEngine& engine = UniversityEngine::GetInstance();
        metadata = engine.GetMetadataById(id);
        university = engine.GetUniversityById(id);
    }
    // UpdateUi dereferences both pointers without a test, so an id that finds no program or no
    // metadata must leave here.
    if (!metadata || !university) return FinishSoon();
    MenuButton.SetVisible(!HasGameInProgress());
    UpdateUi();
}

void UniversityScreen::UpdateUi() {
    const QColor color = GetUniversityColor(*metadata);
    const std::string& name = UniversityEngine::GetUniversityName(*metadata);
    UniversityTitle.SetText(name);
    UniversityName.SetText(name);
    Toolbar.SetColor(color);
    UniversityIcon.SetColor(color);
    UniversityMotto.SetText(UniversityEngine::GetUniversityMotto(*metadata));
    UniversityDescription.SetText(UniversityEngine::GetUniversityDescription(*metadata));

    const auto count = UniversityEngine::GetInstance().GetListUniversities().size();
    // The stored ranking counts from 0, so the top program, stored as 0, is shown as 1. The
    // coach's years below are shifted by one in the same way.
    UniversityRanking.SetText(GetString("university_ranking_formatter", university->Ranking + 1, count));
    CoachName.SetText(GetString("university_coach_formatter", university->CoachName));
    CoachStatus.SetText(
        GetString("university_coach_status_formatter", GetLabelForCoachStatus(university->Friendship())));
    CoachYears.SetText(
        GetString("university_coach_years_formatter", metadata->City, university->CoachYearAtUniversity + 1));
    Friendship.SetValue(university->Friendship(), UniversityData::MAX_FRIENDSHIP);
    FriendshipPoints.SetText(GetString("university_friendship_points", playerProfile->FriendshipPoints));

    const std::vector<std::string> specialties = GetStringArray("draft_university_specialties");
    SetSpecialtyChip(FirstCharacChip, specialties, university->FirstStrategy, true);
    SetSpecialtyChip(SecondCharacChip, specialties, university->SecondStrategy, false);
}

void UniversityScreen::SetSpecialtyChip(StatsChip& chip, const std::vector<std::string>& specialties, int strategy,
                                        bool isFirstSpecialty) {
    const int shownFrom = isFirstSpecialty ? FIRST_SPECIALTY_LEVEL : SECOND_SPECIALTY_LEVEL;
    if (university->Friendship() >= shownFrom) {
        // The strategy is an index into the translated array, and at() throws if a translation has
        // too few entries.
        chip.SetTextAndColor(specialties.at(strategy), ColorUtils::GreenChipColor);
    } else {
        chip.SetTextAndColor(GetString("university_coach_status_unknown"), ColorUtils::RedChipColor);
    }
}

void UniversityScreen::OnImproveFriendshipClick() {
    using enum UniversityEngine::FriendshipCheck;
    // Two results end in a toast because no number of points would help. Any other result opens
    // the sheet, so the coach can compare the cost with the points held even when the purchase
    // cannot be made.
    const auto check = UniversityEngine::GetInstance().CheckFriendship(*university);
    if (check == AlreadyBestFriend) return ToastWithTranslation("university_max_friendship");
    if (check == HasAnotherBestFriend) return ToastWithTranslation("university_already_one_best_friend");

    const int cost = UniversityEngine::GetFriendshipCost(*university);
    FriendshipHint.SetText(StringExtensions::FromHtml(
        GetString("university_increase_friendship_hint", university->CoachName,
                  Strings::countOf(cost, GetString("university_friendship_point")), playerProfile->FriendshipPoints)));
    // Set on each opening, since the button would otherwise keep its state from the previous one.
    FriendshipValidateButton.SetEnabled(check == Allowed);
    FriendshipDialog.Show();
}

void UniversityScreen::OnValidateFriendshipClick() {
    // The sheet is gone at once, so a second tap finds nothing to confirm.
    if (!FriendshipDialog.IsShown()) return;
    FriendshipDialog.Hide();
    try {
        // The engine gives its own verdict at the moment of purchase; on anything but Allowed the
        // page is left as it was, with no success message.
        if (UniversityEngine::GetInstance().ImproveFriendship(*university) !=
            UniversityEngine::FriendshipCheck::Allowed) {
            return;
        }
        // Redraws the level, the points left and the specialty chips, as one more level can reveal
        // a specialty.
        UpdateUi();
        ToastWithTranslation("university_increase_friendship_success");
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
}

}  // namespace torvek

#include "moc_UniversityScreen.cpp"
