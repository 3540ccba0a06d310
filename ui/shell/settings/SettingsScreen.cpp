/*
 * Shows the stored settings as toggles and writes them back when the screen is removed or the
 * injuries toggle is clicked. The loaded copy in GameSettings sits between the two, and one table
 * of switches drives both directions. The rest deals with the career itself: bug report and export
 * share the same JSON, while a restore puts the backup in place and moves on to the game scene.
 */
#include "ui/shell/settings/SettingsScreen.h"

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/CareerDamage.h"
#include "engine/career/IOnlineAccount.h"
#include "engine/career/TorvekEngine.h"
#include "engine/career/basketball/GameSave.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/ExceptionHandler.h"
#include "engine/core/services/OsHelpers.h"
#include "engine/core/util/Require.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "ui/kit/AppVersion.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {
namespace {

// Time to read the toast that announces each.
constexpr Clock::Milliseconds SHARE_DELAY{1500};
constexpr Clock::Milliseconds RESTORE_DELAY{1200};

// Takes the version as {0} and the gamer tag as {1}.
constexpr std::string_view REPORT_SENT =
    "Hi Quorvel! I've sent a bug report for KTZ21 V{0}. My Skarvelling tag is {1}. Thanks for your help!";
// Has no {1}, so the tag passed along with it goes unused. It ends at a colon, where the user's
// own words follow.
constexpr std::string_view REPORT_NOT_SENT =
    "Hi Quorvel! I've found a bug in KTZ21 V{0}, but my career could not be uploaded. Here is what happened: ";

// Each row pairs a toggle with the setting it shows, as pointers to members. Loading and storing
// both walk this table, so a new switch needs only a row here to take part in both.
constexpr struct {
    Guarded<Toggle> SettingsScreen::*toggle;
    bool GameSettings::*setting;
} SWITCHES[] = {
    {&SettingsScreen::DailyNotificationsToggle, &GameSettings::HasEnabledDailyBonusNotifications},
    {&SettingsScreen::SlowGameToggle, &GameSettings::HasEnabledSlowGames},
    {&SettingsScreen::InjuriesToggle, &GameSettings::HasEnabledInjuries},
    {&SettingsScreen::ManualControlToggle, &GameSettings::HasEnabledManualControl},
    {&SettingsScreen::PostLeaderboardsToggle, &GameSettings::HasEnabledLeaderboards},
};

// The reference owns nothing, so use it at once and don't keep it across an await.
const BasketballSeason& CurrentSeason() {
    return Require(BasketballDataContainer::Instance().GetSeason().get(), "the season");
}

std::string CareerAsJson() {
    DataContainer& data = DataContainer::Instance();
    return GameSave(data.GetPlayer(), data.GetGlobalPlayerProfile(), CurrentSeason()).ToJson();
}

// A career too broken to be written out is still worth a report.
Task<bool> UploadCareer() {
    // The await stays inside the try, so a std::exception from building the JSON, saving the game
    // or uploading ends as a logged false, and the caller can go on without a try of its own.
    try {
        std::string json = CareerAsJson();
        BasketballDataContainer& store = BasketballDataContainer::Instance();
        if (const auto game = store.GetCurrentGame()) store.SaveCurrentGame(game);
        auto upload = IOnlineAccount::Current().UploadFile(std::move(json));
        co_return co_await upload;
    } catch (const std::exception& error) {
        Logger::LogException(error);
        co_return false;
    }
}

}  // namespace

REGISTER_SCREEN(SettingsScreen, "More/SettingsScreen");

std::string_view SettingsScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_SETTINGS;
}

void SettingsScreen::OnNavigateTo(INavigationArgs, bool) {
    // Must come before the loop, which dereferences the optional.
    GameSettings = GetGameSettings();
    for (const auto& [toggle, setting] : SWITCHES) (this->*toggle).SetOn(*GameSettings.*setting);
    IDataSaver& saver = DataContainer::Instance().GetDataSaver();
    const bool hasSlot = !saver.GetCurrentGameId().empty();
    ExportSaveButton.SetVisible(Logger::canLog && hasSlot);  // debug builds
    ShowBackup();
}

// A new career has none until it is next continued, and a restore uses it up. One that would not open is not offered:
// it would only take the place of the sound career in the slot.
void SettingsScreen::ShowBackup() {
    const bool hasBackup = CareerDamage::HasBackup();
    // The backup is examined only if there is one. With no damage found the restore button shows;
    // with damage, or with no backup, only the hint explains why it is hidden.
    const bool canRestore = hasBackup && CareerDamage::FindInBackup().empty();
    BackupHint.SetText(GetString(canRestore  ? "danger_zone_hint"
                                 : hasBackup ? "danger_zone_backup_damaged"
                                             : "danger_zone_no_backup"));
    RestoreBackupButton.SetVisible(canRestore);
}

void SettingsScreen::OnRemoved() {
    StoreSettings();
}

void SettingsScreen::StoreSettings() {
    if (!GameSettings) return;
    // Writes into the loaded copy, so settings without a row in the table keep the values they
    // were loaded with.
    for (const auto& [toggle, setting] : SWITCHES) *GameSettings.*setting = (this->*toggle).IsOn();
    SaveGameSettings(*GameSettings);
}

void SettingsScreen::OnToggleInjuriesClick() {
    BasketballDataContainer& store = BasketballDataContainer::Instance();
    // The season holds its own injuries flag, which has to change along with the setting. Without
    // a season only the setting is stored.
    if (const auto season = store.GetSeason()) {
        season->AreInjuriesEnabled = InjuriesToggle.IsOn();
        store.SaveSeasonAsync(false);
    }
    StoreSettings();
}

void SettingsScreen::OnSendBugReportClick() {
    BugReportButton.SetEnabled(false);
    Toast("We're preparing a message you can send to Quorvel by Discord or email");
    auto upload = UploadCareer();
    // The share sheet opens no sooner than 1500 ms after the toast, and only once the upload has
    // ended, whether it succeeded or not.
    co_await Delay(SHARE_DELAY);
    const bool wasUploaded = co_await upload;

    BugReportButton.SetEnabled(true);
    OsTaskHelper::ShareText(GetString("send_bug_report_title"),
                            StringExtensions::format(wasUploaded ? REPORT_SENT : REPORT_NOT_SENT, AppVersion(),
                                                     IOnlineAccount::Current().GetGamerTag()));
}

void SettingsScreen::OnHiddenExportExceptionsClick() {
    std::string text = "Hi Quorvel! Here are some KTZ 21 exceptions: \n";
    // Puts each entry on a new line after "---"; with no entries the greeting is shared alone.
    for (const std::string& entry : ExceptionHandler::Instance().ListLastExceptions()) text += "---" + entry + "\n";
    OsTaskHelper::ShareText(GetString("send_bug_report_title"), text);
}

void SettingsScreen::OnDangerRestoreBackupClick() {
    // The pass is a local of the coroutine and lives through the delay below, so a second click in
    // that time gets none and leaves.
    const auto pass = restoring.TryEnter();
    if (!pass) co_return;
    // The button reflects the backup as it was when last shown, so check again and redraw hint and
    // button if a restore is no longer possible.
    if (!CareerDamage::CanRestoreBackup()) co_return ShowBackup();
    ToastWithTranslation("danger_zone_restore_save_loading");
    RestoringLayout.Show();
    co_await Delay(RESTORE_DELAY);
    try {
        TorvekEngine::RestoreBackup();
        Manager().DisplayScene(Scenes::GAME);
    } catch (const std::exception& error) {
        Logger::LogException(error);
        // Only a failure lifts the cover; after a successful restore the game scene takes over.
        RestoringLayout.Hide();
        ToastWithTranslation("danger_zone_error");
    }
}

void SettingsScreen::OnExportGameSaveClick() {
    const std::string name = StringExtensions::format("{0}_day{1}.qvl", DataContainer::Instance().getPlayerTeamId(),
                                                      CurrentSeason().currentDay);
    // Keeps only the last path component, so a team id with a slash still lands directly in the
    // data folder: "a/b" on day 3 gives "b_day3.qvl".
    const Files::Path file = DataFolder::Get() / Files::Path(name).filename();
    Files::WriteAtomically(file, CareerAsJson());
    ToastWithTranslation("settings_export_done", file.string());
}

}  // namespace torvek

#include "moc_SettingsScreen.cpp"
