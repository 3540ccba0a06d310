/*
 * Fills a sheet with team logos and hands the chosen one to a listener, selling locked ones on the
 * way. Show makes a cell for each listed logo; a click on a free logo goes straight to HandOver,
 * while a locked one opens the unlock popup, where OnUnlockClick buys it and then takes the same
 * HandOver. Show sets the listener and the points and clears the logo on offer, so it has to run
 * before a click can be served.
 */
#include "ui/franchise/team_identity/TeamLogoPicker.h"

#include <algorithm>

#include "engine/career/SportWiring.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {
namespace {

std::vector<std::string> ListLogos(bool withLocked) {
    const TeamData& catalogue = DataContainer::Instance().getTeamData();
    std::vector<std::string> logos;
    const auto addOnce = [&logos](const std::string& logo) {
        if (!ListExtensions::Contains(logos, logo)) logos.push_back(logo);
    };
    for (const TeamName& entry : catalogue.listTeamNames) {
        if (withLocked || !entry.isLocked) addOnce(entry.logo);
    }
    for (const City& city : catalogue.listCities) addOnce(city.logo);
    return logos;
}

// Null for a logo that only a city has.
const TeamName* FindEntry(const std::string& logo) {
    const auto& entries = DataContainer::Instance().getTeamData().listTeamNames;
    // When several entries share a logo, the first one decides its name, price and lock.
    const auto found = std::ranges::find(entries, logo, &TeamName::logo);
    return found == entries.end() ? nullptr : &*found;
}

bool IsLocked(const TeamName* entry) {
    if (!entry || !entry->isLocked) return false;
    // The catalogue's flag says that a logo has to be bought, the profile whether it has been.
    // Without a profile it counts as locked.
    const auto profile = DataContainer::Instance().GetPlayer();
    return !profile || !profile->HasUnlockedLogo(*entry);
}

}  // namespace

void TeamLogoPickerCell::SetTeamLogo(const TeamName* teamName, const std::string& logo, bool isLocked) {
    TeamLogoImage.SetSprite(TeamUiUtils::GetTeamLogo(logo));
    LogoName.SetText(teamName ? teamName->name : StringExtensions::UcFirst(logo));
    // A logo without an entry has no price, but IsLocked is false for it, so this label stays
    // hidden.
    if (teamName) LockIcon.SetText(StringExtensions::ToText(teamName->LogoPrice, "N0"));
    SetIsLocked(isLocked);
}

void TeamLogoPicker::Show(ITeamLogoPickerListener& newListener, bool shouldShowLocked, int trainingPoints) {
    listener = &newListener;
    currentTrainingPoints = trainingPoints;
    selectedLogo.reset();

    Content.Clear();
    for (const std::string& logo : ListLogos(shouldShowLocked)) {
        const TeamName* entry = FindEntry(logo);
        auto& cell = Content.Add<TeamLogoPickerCell>();
        cell.SetTeamLogo(entry, logo, IsLocked(entry));
        cell.onClick = [this, logo] { OnCellClick(logo); };
    }
    Show();
}

void TeamLogoPicker::Hide(bool animate) {
    UnlockPopup.Hide(animate);
    GameBottomSheet::Hide(animate);
}

void TeamLogoPicker::OnCellClick(const std::string& logo) {
    const TeamName* entry = FindEntry(logo);
    IsLocked(entry) ? ShowUnlockPopup(*entry) : HandOver(logo);
}

void TeamLogoPicker::ShowUnlockPopup(const TeamName& teamName) {
    selectedLogo = teamName;
    UnlockLogo.SetSprite(TeamUiUtils::GetTeamLogo(teamName.logo));
    UnlockHint.SetText(GetString("logos_unlock_hint", teamName.LogoPrice));
    PointsLabel.SetText(GetString("logos_points", currentTrainingPoints));
    // A price of 500 can be paid with 500 points, but not with 499.
    UnlockButton.SetEnabled(currentTrainingPoints >= teamName.LogoPrice);
    UnlockPopup.Show();
}

void TeamLogoPicker::OnUnlockClick() {
    const auto pass = unlocking.TryEnter();
    if (!pass || !selectedLogo) co_return;
    // A copy, since another Show may reset selectedLogo during the await below.
    const TeamName wanted = *selectedLogo;
    SendEvent(AnalyticsConstants::EVENT_UNLOCK_LOGO);

    // The coach's team pays, also for another club's logo, so the points that were shown may not be there.
    DataContainer& data = DataContainer::Instance();
    SportWiring& sport = SportWiring::Current();
    const auto season = sport.RequireSeason();
    const auto profile = data.GetPlayer();
    const Task<> purchase =
        TorvekEngine::UnlockLogo(*season, Require(profile, "the coach's profile"), sport.GetCoachTeam(), wanted);
    // Checked before the await, so it reads what UnlockLogo has done to the profile by the time it
    // returns its task.
    if (IsLocked(&wanted)) co_return ToastWithTranslation("logos_unlock_error");

    data.GetAnalyticsSender().OnTrainingPointsSpent(wanted.LogoPrice, "Logos");
    co_await purchase;
    // The sheet may have been closed during the await; the listener is then not told.
    if (IsShown()) HandOver(wanted.logo);
}

void TeamLogoPicker::HandOver(const std::string& logo) {
    listener->onLogoClick(logo);
    Hide();
}

}  // namespace torvek

#include "moc_TeamLogoPicker.cpp"
