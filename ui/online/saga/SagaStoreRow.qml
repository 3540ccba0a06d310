import QtQuick
import QtQuick.Layouts
import Torvek

// Draws an MpSagaStoreCell: the item, how many are held, and its price on the buy button.
Rectangle {
    id: root

    required property var cell

    implicitHeight: row.implicitHeight + 2 * 12
    radius: Theme.radius
    color: Theme.card
    Layout.fillWidth: true

    RowLayout {
        id: row

        x: 12
        width: parent.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Art { field: root.cell.ItemIcon; size: 48 }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Strong { field: root.cell.ItemName }
            Caption { field: root.cell.ItemDescription; wrapMode: Text.WordWrap; maximumLineCount: 2 }
            Caption { field: root.cell.Owned; tone: Theme.accent }
        }
        Tappable {
            objectName: root.objectName + "Buy"
            field: root.cell.Button
            text: root.cell.ItemName.text + " " + root.cell.ItemPrice.text
            fill: Theme.gold
            radius: 12
            leftPadding: 12
            rightPadding: 12
            onClicked: root.cell.OnClick()

            contentItem: RowLayout {
                spacing: 4
                Art { field: root.cell.PriceIcon; size: 20 }
                Strong { field: root.cell.ItemPrice; tone: Theme.textOn(Theme.gold); Layout.fillWidth: false }
            }
        }
    }
}
