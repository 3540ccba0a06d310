/*
 * Browses the saga maps one at a time and lets the player start or re-enter one. Navigation picks
 * the map to show, then Refresh draws it at once and again after the user info has loaded. The
 * arrows move currentMap through the list and redraw, while CanJoin decides both the look of the
 * join button and whether a click on it counts. The progression is shared with the global profile,
 * so starting a map here changes what the profile saves.
 */
#include "ui/online/saga/MpSagaMapsScreen.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/SagaProgression.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/saga/MpSagaMap.h"
#include "platform/Log.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {

REGISTER_SCREEN(MpSagaMapsScreen, "MP/MpSagaMapsScreen");

MpSagaMapsScreen::MpSagaMapsScreen() : SagaMaps(MpSagaMaps::Instance()) {}

std::string_view MpSagaMapsScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_SAGA_LIST";
}

void MpSagaMapsScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (!globalPlayerProfile->SagaProgression) {
        // A profile with no saga data gets a fresh progression, so the pointer taken from it below
        // is not null. Nothing is saved yet; that waits for OnJoinClick.
        globalPlayerProfile->SagaProgression = std::make_shared<SagaProgression>();
    }
    if (!fromBack) sagaProgression = globalPlayerProfile->SagaProgression;
    // The running map, or the first; a run of a map that no longer ships shows the first too.
    const MpSagaMap* running = SagaMaps.GetMapById(sagaProgression->CurrentSagaMapId);
    // Three outcomes: the running map when its id is found, null when there are no maps at all,
    // otherwise the first map. UpdateUi and CanJoin both handle the null.
    currentMap = running ? running : SagaMaps.ListMaps.empty() ? nullptr : &SagaMaps.ListMaps.front();
    Refresh();
}

// A coroutine that nobody awaits: control returns to OnNavigateTo at the first suspension, so
// errors have to be caught in here.
void MpSagaMapsScreen::Refresh() {
    UpdateUi();
    try {
        auto refresh = LoadUserInfo();
        co_await refresh;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        co_return;  // the list keeps its first drawing
    }
    UpdateUi();
}

void MpSagaMapsScreen::UpdateUi() {
    EnergyLabel.SetText(GetString("mp_energy_label", GetSagaEnergy()));
    TokenLabel.SetText(
        std::to_string(EconomicsEngine::GetInstance().GetCurrencyAmount(AbstractMpScreen::CURRENCY_SAGA_TOKENS)));
    // With no map to show, only energy and tokens are drawn and the button is shut.
    if (!currentMap || !sagaProgression) {
        JoinButton.SetText(GetString("saga_locked"));
        JoinButton.SetEnabled(false);
        return;
    }
    Background.SetColor(ColorUtils::ParseColor(currentMap->BackgroundColor));
    MapCard.SetColor(ColorUtils::ParseColor(currentMap->MainColor));
    MapLogo.SetSprite(currentMap->Logo);
    MapName.SetText(currentMap->Name);
    MapSubtitle.SetText(currentMap->Description);
    // A zero-based index, found by id. The page label adds one, so index 2 of 5 maps reads "3/5".
    const auto position =
        std::ranges::find(SagaMaps.ListMaps, currentMap->Id, &MpSagaMap::Id) - SagaMaps.ListMaps.begin();
    PageLabel.SetText(StringExtensions::format("{0}/{1}", position + 1, SagaMaps.ListMaps.size()));

    // The running map keeps its "enter" text and shows no lock, even if CanJoin disables the
    // button.
    const bool isRunning = sagaProgression->CurrentSagaMapId == currentMap->Id;
    if (isRunning) {
        JoinButton.SetEnabled(CanJoin());
        JoinButton.SetText(GetString("saga_enter_map"));
        LockIcon.SetVisible(false);
    } else if (CanJoin()) {
        JoinButton.SetEnabled(true);
        JoinButton.SetText(GetString("saga_start_map"));
        LockIcon.SetVisible(false);
    } else {
        JoinButton.SetEnabled(false);
        JoinButton.SetText(GetString("saga_locked"));
        LockIcon.SetVisible(true);
    }
    StarsLabel.SetText(
        GetString("saga_total_stars", currentMap->GetStars(*sagaProgression), currentMap->GetMaxStars()));
}

// Only one map can run at a time. With map 3 running, map 3 can be joined if unlocked and map 4
// cannot; with NONE running, any unlocked map can.
bool MpSagaMapsScreen::CanJoin() const {
    if (!currentMap || !sagaProgression || !currentMap->IsUnlocked(*globalPlayerProfile)) return false;
    const int running = sagaProgression->CurrentSagaMapId;
    return running == currentMap->Id || running == SagaProgression::NONE;
}

void MpSagaMapsScreen::ChangeSelectedFranchise(int bonus) {
    const auto& maps = SagaMaps.ListMaps;
    if (maps.empty() || !currentMap) return;
    const auto count = static_cast<long>(maps.size());
    const long position = std::ranges::find(maps, currentMap->Id, &MpSagaMap::Id) - maps.begin();
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 4 maps, going back from index 0 gives (-1 + 4) % 4 = 3, and going on from 3
    // gives 0. The count is signed because an unsigned one would turn -1 into a huge number.
    currentMap = &maps[static_cast<std::size_t>(((position + bonus) % count + count) % count)];
    UpdateUi();
}

void MpSagaMapsScreen::OnJoinClick() {
    if (!CanJoin()) return;
    // StartMap runs only when no map is running, so entering the current map again keeps its
    // progress. The save comes before the next screen loads.
    if (sagaProgression->CurrentSagaMapId == SagaProgression::NONE) {
        sagaProgression->StartMap(currentMap->Id);
        DataContainer::Instance().SaveGlobalPlayerProfile();
    }
    LoadScreen("MP/MpSaga");
}

void MpSagaMapsScreen::OnShopClick() {
    LoadScreen("MP/MpSagaShop");
}

}  // namespace torvek

#include "moc_MpSagaMapsScreen.cpp"
