/*
 * Shows the ranked programs in two titled sections and opens the one tapped. The whole list and
 * the points label are rebuilt on every arrival, so a friendship bought on a program's own screen
 * shows on the way back.
 */
#include "ui/franchise/colleges/UniversitiesListScreen.h"

#include "engine/core/model/PlayerProfile.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "ui/franchise/colleges/UniversityCells.h"

namespace torvek {

REGISTER_SCREEN(UniversitiesListScreen, "Clubhouse/UniversitiesListScreen");

std::string_view UniversitiesListScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_UNIVERSITIES_LIST;
}

void UniversitiesListScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    if (!fromBack) AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void UniversitiesListScreen::UpdateUi() {
    FriendshipPoints.SetText(GetString("university_friendship_points", playerProfile->FriendshipPoints));
    Content.Clear();
    auto* section = &Content.Add<UniversitySectionCell>();
    section->SectionTitle.SetText(GetString("university_first_league"));
    bool isSecondLeagueShown = false;
    int place = 0;
    // The split relies on the ranking giving the first league before the second: the first program
    // outside the first league opens the second section, and everything after it lands there.
    for (const auto& university : UniversityEngine::GetInstance().GetRankedListUniversities()) {
        if (!university->IsInFirstLeague && !isSecondLeagueShown) {
            section = &Content.Add<UniversitySectionCell>();
            section->SectionTitle.SetText(GetString("university_second_league"));
            isSecondLeagueShown = true;
        }
        auto& cell = section->Universities.Add<UniversityCell>();
        // The count runs on across the sections: after ten first-league programs, the next section
        // starts at 11, not at 1.
        cell.SetUniversity(*university, ++place);
        cell.onClick = [this, id = university->Id] { OnUniversityClick(id); };
    }
}

void UniversitiesListScreen::OnUniversityClick(int universityId) {
    LoadScreen("Clubhouse/UniversityScreen", UniversityArgs{universityId});
}

}  // namespace torvek

#include "moc_UniversitiesListScreen.cpp"
