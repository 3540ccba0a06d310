import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "blacktop_title"

    Hint { key: "blacktop_hint"; Layout.margins: Theme.margin; Layout.bottomMargin: 4 }

    RowList {
        rows: page.screen.Content
        spacing: 10
        topMargin: 8
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        delegate: Tappable {
            id: team

            required property var cell
            required property int index

            objectName: "StreetTeam" + index
            text: cell.TeamName.text
            width: ListView.view.width
            fill: Theme.card
            radius: Theme.radius
            opacity: cell.opacity
            padding: 0

            contentItem: Item {
                implicitHeight: Math.max(96, details.implicitHeight + 28)

                // The team's colour fades from the left edge, behind its emblem.
                Rectangle {
                    width: 112
                    height: parent.height
                    radius: Theme.radius
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.faded(team.cell.TeamBackground.color, 0.55) }
                        GradientStop { position: 1; color: Theme.faded(team.cell.TeamBackground.color, 0) }
                    }
                }
                Art { field: team.cell.TeamImage; size: 60; x: 18; anchors.verticalCenter: parent.verticalCenter }
                ColumnLayout {
                    id: details

                    x: 96
                    width: parent.width - x - Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    RowLayout {
                        Strong { field: team.cell.TeamName; font.pixelSize: 16 }
                        Icon { name: "play_circle"; size: 22; color: Theme.accent }
                    }
                    Hint { field: team.cell.TeamDescription; font.pixelSize: 12; maximumLineCount: 3 }
                }
            }
            onClicked: cell.OnClick()
        }
    }
}
