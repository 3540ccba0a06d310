#pragma once

#include <optional>

#include "ui/kit/Gate.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// The user's settings, and the ways out of trouble: a bug report and the career's backup.
class SettingsScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Toggle, DailyNotificationsToggle);
    VIEW(Toggle, SlowGameToggle);
    VIEW(Toggle, InjuriesToggle);
    VIEW(Toggle, ManualControlToggle);
    VIEW(Toggle, PostLeaderboardsToggle);
    VIEW(Group, BugReportButton);
    VIEW(Group, ExportSaveButton);
    VIEW(Label, BackupHint);
    VIEW(Group, RestoreBackupButton);
    VIEW(GameBottomSheet, RestoreBackupDialog);
    VIEW(Cover, RestoringLayout);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    void OnRemoved() override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnToggleInjuriesClick();
    Q_INVOKABLE ACTS void OnSendBugReportClick();
    Q_INVOKABLE void OnHiddenExportExceptionsClick();
    Q_INVOKABLE ACTS void OnDangerRestoreBackupClick();
    Q_INVOKABLE ACTS void OnExportGameSaveClick();

private:
    void StoreSettings();
    void ShowBackup();

    std::optional<torvek::GameSettings> GameSettings;  // none until loaded, so that blank toggles are never stored
    Gate restoring;
};

}  // namespace torvek
