import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a PlayerRenameDialog.
BottomSheet {
    id: root

    required property var dialog

    view: dialog
    title: dialog.Title.text

    RowLayout {
        spacing: 8

        LabeledBox { name: "Name"; field: root.dialog.NameInput; key: "player_rename_name"; hintKey: "player_rename_name"; maximumLength: 16 }
        Section {
            field: root.dialog.JerseyInput
            spacing: 6
            Layout.fillWidth: false
            Layout.preferredWidth: 84
            Overline { key: "player_rename_number"; Layout.leftMargin: 4 }
            TextBox { objectName: "Number"; field: root.dialog.JerseyInput; key: "player_rename_number"; maximumLength: 2; inputMethodHints: Qt.ImhDigitsOnly }
        }
    }
    LabeledBox { name: "Nickname"; field: root.dialog.NicknameInput; key: "player_rename_nickname"; hintKey: "player_rename_nickname"; maximumLength: 16 }
    Hint { visible: root.dialog.NicknameHint.visible; key: "player_rename_nickname_hint"; Layout.leftMargin: 4 }
    Refusal { objectName: "RenameRefusal"; field: root.dialog.Refusal; Layout.leftMargin: 4 }

    footer: PrimaryButton { objectName: "SaveName"; key: "player_rename_save"; onClicked: root.dialog.OnValidateClick() }
}
