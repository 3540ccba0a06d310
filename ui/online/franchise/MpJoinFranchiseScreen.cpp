/*
 * Lets the user leaf through the franchises in shuffled order and join the one shown. One button
 * serves twice: its first tap starts the selection, later taps go on to OnValidateFranchiseClick.
 * The current index links the methods: the arrows move it, UpdateSelectedFranchise draws it and
 * SelectedFranchise turns it into a franchise. A private franchise detours through the code panel,
 * which comes back to the same joining method once the code matches.
 */
#include "ui/online/franchise/MpJoinFranchiseScreen.h"

#include <QString>

#include "engine/core/util/ListExtensions.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "online/models/MpFranchises.h"
#include "platform/Log.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {

REGISTER_SCREEN(MpJoinFranchiseScreen, "MP/MpJoinFranchiseScreen");

std::string_view MpJoinFranchiseScreen::GetScreenNameForAnalytics() const {
    return "EVENT_TOURNAMENT_JOIN_FRANCHISE";
}

void MpJoinFranchiseScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    listRandomizedFranchises = mpFranchises.ListFranchises;
    // The shuffle works on the screen's own list, so the shared list of franchises keeps its
    // order. Coming back does not reach this line, and the index therefore still means the same
    // franchise.
    ListExtensions::Shuffle(listRandomizedFranchises);
    PageTitle.SetText(GetString("mp_franchise"));
    PageText.SetText(GetString("tournament_franchise_hint"));
    ValidateButton.SetText(GetString("mp_franchise_start"));
    Arrows.SetVisible(false);
    // Dismissing the panel runs this callback, which brings back the page that
    // DisplayPrivateFranchiseLayout hid.
    PrivatePanel.onClosed = [this] { ShowPage(true); };
}

// Null until the selection has started, as the index begins at -1. The pointer leads into the
// shuffled list and holds only as long as that list is left unchanged.
const MpFranchise* MpJoinFranchiseScreen::SelectedFranchise() const {
    const bool isSelected = currentFranchiseIndex >= 0 && currentFranchiseIndex < std::ssize(listRandomizedFranchises);
    return isSelected ? &listRandomizedFranchises[currentFranchiseIndex] : nullptr;
}

void MpJoinFranchiseScreen::OnStartSelectionClick() {
    if (currentFranchiseIndex >= 0) return OnValidateFranchiseClick();
    if (listRandomizedFranchises.empty()) return;
    currentFranchiseIndex = 0;
    Arrows.SetVisible(true);
    UpdateSelectedFranchise();
}

void MpJoinFranchiseScreen::OnPreviousFranchiseClick() {
    if (listRandomizedFranchises.empty()) return;
    const int last = static_cast<int>(listRandomizedFranchises.size()) - 1;
    // Wraps around at the start: with four franchises, index 0 goes to 3, and so does the initial
    // -1.
    currentFranchiseIndex = currentFranchiseIndex <= 0 ? last : currentFranchiseIndex - 1;
    UpdateSelectedFranchise();
}

void MpJoinFranchiseScreen::OnNextFranchiseClick() {
    if (listRandomizedFranchises.empty()) return;
    const int last = static_cast<int>(listRandomizedFranchises.size()) - 1;
    // Wraps around at the end: with four franchises, index 3 goes to 0, and the initial -1 also
    // becomes 0.
    currentFranchiseIndex = currentFranchiseIndex >= last ? 0 : currentFranchiseIndex + 1;
    UpdateSelectedFranchise();
}

void MpJoinFranchiseScreen::UpdateSelectedFranchise() {
    // Dereferenced unchecked: callers must first set an index inside a list that is not empty, as
    // the three click handlers do.
    const MpFranchise& franchise = *SelectedFranchise();
    isCodeCorrect = false;  // a code opens the franchise that it was typed for only
    const QColor color = ColorUtils::ParseColor(franchise.Color);
    PageTitle.SetText(franchise.Name);
    PageTitle.SetColor(color);
    PageTitle.Play();
    PageText.SetText(franchise.Description);
    ValidateButton.SetText(GetString("mp_franchise_join_team", franchise.Name));
    ValidateButton.SetColor(color);
    SelectionImage.SetSprite(franchise.AltLogo);
}

void MpJoinFranchiseScreen::ShowPage(bool isShown) {
    PageTitle.SetVisible(isShown);
    PageText.SetVisible(isShown);
    ValidateButton.SetVisible(isShown);
}

void MpJoinFranchiseScreen::OnValidateFranchiseClick() {
    const MpFranchise* franchise = SelectedFranchise();
    if (!franchise) co_return;
    // Without an accepted code a private franchise stops here, before anything is sent.
    // OnValidatePrivateCodeClick calls this method again after setting the flag.
    if (franchise->IsPrivate && !isCodeCorrect) co_return DisplayPrivateFranchiseLayout();

    LoadingLayout.ShowWith({});
    PageText.SetVisible(false);
    ValidateButton.SetVisible(false);
    try {
        const std::string sessionId = GetSessionId();
        auto joining = DovrinApi::JoinFranchise(sessionId, franchise->Id);
        const auto reply = co_await joining;
        // Thrown so that a refusal or an absent reply takes the same way out as a failed request:
        // logged, page restored, message shown.
        if (!reply || reply->IsRefusal()) throw std::runtime_error("Response got a failure");
        auto reading = DovrinApi::GetUserAccount(sessionId);
        const auto account = co_await reading;
        // The account is read again after joining so that the stored one reflects the new
        // franchise. If no account comes back, the stored one stays as it was and joining still
        // counts as done.
        if (account) DovrinService::SaveUserAccount(*account);
    } catch (const std::exception& error) {
        Logger::LogException(error);
        LoadingLayout.Hide();
        // Brings back just the two views hidden before the request; the title stayed visible
        // throughout.
        PageText.SetVisible(true);
        ValidateButton.SetVisible(true);
        co_return ToastWithTranslation("tournament_load_error");
    }
    ToastWithTranslation("mp_tournament_join_franchise_success");
    SendEvent("EVENT_TOURNAMENT_JOIN_FRANCHISE");
    LoadingLayout.Hide();
    Finish(true);
}

void MpJoinFranchiseScreen::DisplayPrivateFranchiseLayout() {
    PrivatePanel.Code.SetText("");
    PrivatePanel.Show();
    ShowPage(false);
}

void MpJoinFranchiseScreen::HidePrivateFranchiseLayout() {
    PrivatePanel.Hide();
    ShowPage(true);
}

void MpJoinFranchiseScreen::OnValidatePrivateCodeClick() {
    const MpFranchise* franchise = SelectedFranchise();
    if (!franchise) return;
    // Spaces around the code are dropped, so " abc " counts as "abc"; the comparison itself
    // respects upper and lower case.
    const std::string typed = QString::fromStdString(PrivatePanel.Code.Text()).trimmed().toStdString();
    const auto code = BackendService::Instance().GetTitleDataValue(franchise->CodeBackendKey);
    // A franchise whose code is absent or empty cannot be opened by leaving the field blank.
    if (!code || code->empty() || typed != *code) return ToastWithTranslation("mp_tournament_join_private_error");
    // Must be set before OnValidateFranchiseClick runs, which would otherwise open the panel
    // again.
    isCodeCorrect = true;
    HidePrivateFranchiseLayout();
    OnValidateFranchiseClick();
}

}  // namespace torvek

#include "moc_MpJoinFranchiseScreen.cpp"
