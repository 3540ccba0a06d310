import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    hasTitleBar: false

    Item { Layout.fillHeight: true }
    ColumnLayout {
        spacing: 10
        Layout.fillHeight: false
        Layout.maximumWidth: 420
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 28

        IconTile { name: "folder_open"; size: 72; tone: Theme.orange; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 8 }
        Title { objectName: "FolderGoneTitle"; field: page.screen.Title; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
        Hint { objectName: "FolderGoneText"; field: page.screen.Text; text: plain.replace(/-/g, "-\u2060").replace(/(^|\s)\//g, "$1/\u2060").replace(/(\S)\//g, "$1/\u200B"); font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter; Layout.bottomMargin: 20 }
        PrimaryButton { objectName: "MainMenu"; key: "folder_gone_main_menu"; onClicked: page.screen.OnMainMenuClick() }
    }
    Item { Layout.fillHeight: true }
}
