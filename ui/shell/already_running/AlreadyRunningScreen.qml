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

        IconTile { name: "lock"; size: 72; tone: Theme.accent; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 8 }
        Title { field: page.screen.Title; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
        Hint { field: page.screen.Text; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter; Layout.bottomMargin: 20 }
        PrimaryButton { objectName: "Close"; key: "already_running_close"; onClicked: page.screen.OnCloseClick() }
    }
    Item { Layout.fillHeight: true }
}
