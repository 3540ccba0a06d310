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

        IconTile { name: "healing"; size: 72; tone: Theme.orange; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 8 }
        Title { field: page.screen.Heading; horizontalAlignment: Text.AlignHCenter }
        Hint { field: page.screen.Explanation; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter; Layout.bottomMargin: 20 }
        PrimaryButton { objectName: "RestoreBackup"; field: page.screen.RestoreButton; key: "damaged_restore"; onClicked: page.screen.OnRestoreClick() }
        SecondaryButton { objectName: "PlayOn"; field: page.screen.PlayOnButton; key: "damaged_play_on"; onClicked: page.screen.OnPlayOnClick() }
        SecondaryButton { objectName: "MainMenu"; key: "damaged_main_menu"; onClicked: page.screen.OnBackKey() }
    }
    Item { Layout.fillHeight: true }
}
