pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a RandomEventView.
PopupCard {
    id: root

    required property var event

    view: event
    behind: Skyline { width: parent.width; height: 130; field: root.event.TeamBackground; radius: 20; fadeTo: Theme.sheet }

    Art { field: root.event.TeamLogo; size: 64; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 20 }
    Title { field: root.event.EventTitle; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
    Paragraph { id: story; field: root.event.EventText; markup: true; Layout.margins: 4 }
    RowColumn {
        cells: root.event.ActionButtons
        spacing: 8
        delegate: Tappable {
            id: choice

            required property var cell
            required property int index

            objectName: "EventChoice" + index
            text: cell.Text.text
            fill: Theme.faded(Theme.accent, 0.16)
            radius: 12
            padding: 14
            Layout.fillWidth: true
            onClicked: cell.OnClick()

            contentItem: Paragraph { plain: choice.text; markup: true; font.weight: Font.DemiBold; horizontalAlignment: Text.AlignHCenter; lineHeight: 1 }
        }

        NumberAnimation { id: reveal; target: story; property: "opacity"; from: 0; to: 1; duration: Theme.mediumTime }
        Connections {
            target: root.event.EventText
            function onPlayed() { reveal.restart() }
        }
    }
}
