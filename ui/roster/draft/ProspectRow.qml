pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a DraftPlayerCell.
ListRow {
    id: root

    required property var cell

    text: cell.PlayerName.text
    rightPadding: star.visible ? 6 : 10
    topPadding: 12
    bottomPadding: 2
    spacing: 10
    onClicked: cell.OnPlayerClick()

    Rectangle {
        implicitWidth: 46
        implicitHeight: 48
        radius: 12
        color: Theme.faded(rating.color, 0.14)
        Layout.alignment: Qt.AlignTop

        Heading { id: rating; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; field: root.cell.RatingLabel }
        Overline { anchors.horizontalCenter: parent.horizontalCenter; y: 31; key: "draft_rating"; font.pixelSize: 8; font.letterSpacing: 0.3 }
    }
    ColumnLayout {
        spacing: 0
        Layout.fillWidth: true

        Strong { field: root.cell.PlayerName }
        // A row of four equal chips. A grid layout here kept the chips of a list refilled out of view piled on each
        // other, so the row sizes them itself.
        Item {
            id: chips

            readonly property int perRow: 4
            readonly property int gap: 4

            implicitWidth: perRow * 44 + (perRow - 1) * gap
            implicitHeight: 24
            Layout.topMargin: 7
            Layout.fillWidth: true
            Layout.maximumWidth: 300

            Row {
                anchors.fill: parent
                spacing: chips.gap

                Repeater {
                    model: root.cell.StatsChips
                    delegate: Chip {
                        required property var cell
                        required property int index

                        objectName: root.objectName + "Grade" + index
                        field: cell.ChipText
                        width: (chips.width - (chips.perRow - 1) * chips.gap) / chips.perRow
                        height: chips.height
                        textSize: 12
                    }
                }
            }
        }
        Tappable {
            objectName: root.objectName + "College"
            text: root.cell.PlayerUniversity.text
            implicitHeight: 32
            radius: 8
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            onClicked: root.cell.OnUniversityClick()

            contentItem: RowLayout {
                spacing: 5
                Icon { name: "school"; size: 15; color: Theme.accent }
                Caption { field: root.cell.PlayerUniversity }
            }
        }
    }
    IconButton {
        id: star
        objectName: root.objectName + "Star"
        field: root.cell.FavoriteButton
        key: root.cell.FavoriteButton.isOn ? "draft_remove_favorite" : "draft_add_favorite"
        glyph: root.cell.FavoriteButton.isOn ? "star" : "star_border"
        tone: root.cell.FavoriteButton.isOn ? Theme.gold : Theme.disabled
        Layout.leftMargin: -8
        Layout.alignment: Qt.AlignTop
        onClicked: root.cell.OnFavoriteClick()
    }
}
