import QtQuick
import QtQuick.Layouts
import Torvek

// A city of the wizard's grid: its emblem against its skyline.
Tappable {
    id: root

    required property var cell
    required property int index
    readonly property color tone: cell.CityConference.color

    objectName: "City" + index
    text: cell.CityName.text
    padding: 6
    onClicked: cell.OnClick()

    background: null
    contentItem: Rectangle {
        radius: Theme.radius
        color: Theme.card
        scale: root.down ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: Theme.shortTime } }

        Skyline { width: parent.width; height: parent.height - 22; field: root.cell.CityBackground; radius: Theme.radius; fadeTo: Theme.card; veil: 0 }
        ColumnLayout {
            x: 12
            y: parent.height - height - 12
            width: parent.width - 2 * x
            spacing: 1

            Art { field: root.cell.CityLogo; size: 58; Layout.leftMargin: -2; Layout.bottomMargin: 5 }
            Heading { field: root.cell.CityName; font.pixelSize: 16 }
            Overline { field: root.cell.CityConference; font.pixelSize: 10 }
        }
        Rectangle {
            anchors.fill: parent
            visible: root.hovered || root.visualFocus
            radius: Theme.radius
            color: "transparent"
            border.color: root.tone
            border.width: 2
        }
    }
}
