/*
 * Edits up to three names in one sheet and saves only the records that changed. Show loads the
 * coach's team, the farm team and the stadium, and OnValidateClick writes to those same objects.
 * All names are checked before the first one is written, so a name that is too short leaves
 * everything as it was.
 */
#include "ui/franchise/team_identity/EditCoachesSheet.h"

#include <utility>

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {
namespace {

constexpr int SHORTEST_NAME = 2;

bool HoldsName(const Input& input) {
    // A hidden field counts as filled, or a league without a stadium could never be confirmed.
    // Spaces at the ends do not count: " A " has length 1 and fails, while "Al" passes.
    return !input.IsVisible() || StringExtensions::Length(StringExtensions::Trim(input.Text())) >= SHORTEST_NAME;
}

// True when the name has changed.
bool Rename(std::string& name, const Input& input) {
    // exchange stores the new name and returns the old one, which is then compared with the input.
    return std::exchange(name, input.Text()) != input.Text();
}

}  // namespace

void EditCoachesSheet::Show() {
    if (AbstractPlayerScreen::HasGameInProgress()) return ToastWithTranslation("coaching_team_name_edit_error");

    coachTeam = SportWiring::Current().GetCoachTeam().shared_from_this();
    minorTeam = DataContainer::Instance().getMinorTeam<BasketballMinorTeam>();
    stadium = StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(coachTeam->id);

    CoachNameInput.SetText(coachTeam->coachName);
    MinorTeamCoachNameInput.SetText(Require(minorTeam, "the farm team").CoachName);
    StadiumDirectorNameInput.SetVisible(stadium != nullptr);
    if (stadium) {
        StadiumDirectorNameInput.SetText(stadium->DirectorName);
        StadiumDirectorNamePlaceholder.SetText(GetString("coaching_ballpark_director", stadium->Name));
    }
    GameBottomSheet::Show();
}

void EditCoachesSheet::OnValidateClick() {
    // Held until the coroutine ends, and so across the awaited save, to keep a second click from
    // starting another.
    const auto pass = saving.TryEnter();
    if (!pass) co_return;
    if (!HoldsName(CoachNameInput) || !HoldsName(MinorTeamCoachNameInput) || !HoldsName(StadiumDirectorNameInput)) {
        co_return;
    }

    if (Rename(coachTeam->coachName, CoachNameInput)) BasketballDataContainer::Instance().SaveSeason(false);
    if (Rename(minorTeam->CoachName, MinorTeamCoachNameInput)) DataContainer::Instance().saveMinorTeam();
    if (stadium && Rename(stadium->DirectorName, StadiumDirectorNameInput)) {
        const Task<> save = StadiumEngine::GetInstance().StadiumContainer->SaveListStadiumsAsync();
        co_await save;
    }
    Hide();
    if (onSaved) onSaved();
}

}  // namespace torvek

#include "moc_EditCoachesSheet.cpp"
