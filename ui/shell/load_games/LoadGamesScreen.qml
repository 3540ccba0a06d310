import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "main_menu_load_game"

    Hint {
        objectName: "GoneNotice"
        field: page.screen.GoneNotice
        // A path breaks only after its slashes, not at its hyphens nor after its first slash, so that its names read whole.
        text: plain.replace(/-/g, "-\u2060").replace(/(^|\s)\//g, "$1/\u2060").replace(/(\S)\//g, "$1/\u200B")
        tone: Theme.orange
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        Layout.margins: 16
    }
    RowList {
        rows: page.screen.Content
        emptyKey: page.screen.GoneNotice.visible ? "" : "load_game_empty"
        emptyGlyph: "folder_open"
        delegate: ListRow {
            id: row

            required property var cell
            required property int index

            objectName: "Save" + index
            text: cell.TeamName.text
            rightPadding: 6
            onClicked: cell.OnClick()

            Art { field: row.cell.TeamLogo; size: 48 }
            TwoLines { name: row.cell.TeamName; detail: row.cell.TeamCurrentDay }
            IconButton {
                objectName: "DeleteSave" + row.index
                glyph: "delete_outline"
                key: "load_game_delete"
                tone: Theme.muted
                onClicked: row.cell.OnDeleteSaveClick()
            }
        }
    }

    overlays: ConfirmSheet {
        objectName: "Delete"
        view: page.screen.DeleteSaveDialog
        key: "load_game_delete_title"
        messageKey: "load_game_delete_text"
        confirmKey: "load_game_delete"
        onConfirmed: page.screen.OnValidateDeleteClick()
    }
}
