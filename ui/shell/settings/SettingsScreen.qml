import QtQuick
import Torvek

ScreenPage {
    id: page

    key: "settings_title"

    // Support tells a user where to tap.
    actions: Tappable {
        objectName: "ExportExceptions"
        text: Tr.of("settings_share_errors")
        hoverEnabled: false
        onClicked: page.screen.OnHiddenExportExceptionsClick()
    }

    ScrollColumn {
        ListCard {
            key: "settings_games"

            SwitchRow { objectName: "SlowGames"; field: page.screen.SlowGameToggle; key: "settings_slow_games"; hintKey: "settings_slow_games_hint"; hasLine: false }
            SwitchRow { objectName: "ManualControl"; field: page.screen.ManualControlToggle; key: "settings_manual_control"; hintKey: "settings_manual_control_hint" }
            SwitchRow {
                objectName: "Injuries"
                field: page.screen.InjuriesToggle
                key: "settings_injuries"
                hintKey: "settings_injuries_hint"
                onSwitched: page.screen.OnToggleInjuriesClick()
            }
        }
        ListCard {
            key: "settings_off_court"

            SwitchRow { objectName: "Notifications"; field: page.screen.DailyNotificationsToggle; key: "settings_notifications"; hintKey: "settings_notifications_hint"; hasLine: false }
            SwitchRow { objectName: "Leaderboards"; field: page.screen.PostLeaderboardsToggle; key: "settings_leaderboards"; hintKey: "settings_leaderboards_hint" }
        }
        ListCard {
            MenuRow {
                objectName: "BugReport"
                field: page.screen.BugReportButton
                glyph: "bug_report"
                key: "send_bug_report_title"
                hintKey: "settings_bug_report_hint"
                onClicked: page.screen.OnSendBugReportClick()
            }
            MenuRow { objectName: "ExportSave"; field: page.screen.ExportSaveButton; glyph: "save_alt"; key: "settings_export"; onClicked: page.screen.OnExportGameSaveClick() }
        }
        Card {
            key: "danger_zone_title"

            Hint { field: page.screen.BackupHint }
            DangerButton { objectName: "RestoreBackup"; field: page.screen.RestoreBackupButton; glyph: "history"; key: "danger_zone_restore_save"; onClicked: page.screen.RestoreBackupDialog.Show() }
        }
    }

    overlays: [
        ConfirmSheet {
            objectName: "Restore"
            view: page.screen.RestoreBackupDialog
            key: "danger_zone_confirm_title"
            messageKey: "danger_zone_confirm_text"
            confirmKey: "danger_zone_confirm"
            onConfirmed: page.screen.OnDangerRestoreBackupClick()
        },
        LoadingCover { view: page.screen.RestoringLayout }
    ]
}
