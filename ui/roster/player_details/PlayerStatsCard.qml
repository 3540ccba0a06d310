pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a PlayerStatsBlock: three large figures over two rows of four. Those listed in `hinted` can be tapped.
Card {
    id: root

    required property var block
    property var hinted: []

    signal picked(int index)

    field: block
    title: block.Title.text
    spacing: 6

    Hint { objectName: root.objectName + "Empty"; visible: root.block.NoGames.visible; field: root.block.NoGames }
    Flow {
        id: grid
        visible: !root.block.NoGames.visible
        Layout.fillWidth: true

        Repeater {
            model: root.block.Figures

            Tappable {
                id: figure

                required property var cell
                required property int index
                readonly property bool isLarge: index < 3

                objectName: root.objectName + index
                text: cell.Detail.text
                width: Math.floor(grid.width / (isLarge ? 3 : 4))
                height: isLarge ? 68 : 50
                topPadding: isLarge ? 2 : 10
                bottomPadding: isLarge ? 14 : 2
                radius: 10
                enabled: root.hinted.includes(index)
                opacity: 1
                onClicked: root.picked(index)

                contentItem: ColumnLayout {
                    spacing: 0
                    Title { field: figure.cell.Text; font.pixelSize: figure.isLarge ? 26 : 16; horizontalAlignment: Text.AlignHCenter }
                    Overline { field: figure.cell.Detail; font.pixelSize: 10; horizontalAlignment: Text.AlignHCenter }
                }

                Divider { visible: figure.isLarge; y: figure.height - 1; width: figure.width }
            }
        }
    }
}
