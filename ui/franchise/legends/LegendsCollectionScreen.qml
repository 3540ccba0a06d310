pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "legends_title"
    actions: Chip { objectName: "LegendsTotal"; field: page.screen.TotalCountLabel; glyph: "style"; tone: Theme.gold; Layout.rightMargin: 8 }

    ScrollColumn {
        spacing: 0

        Hint { key: "legends_hint"; Layout.bottomMargin: 14 }
        RowColumn {
            cells: page.screen.Content
            spacing: 18
            emptyKey: "legends_empty"
            emptyGlyph: "style"
            delegate: ColumnLayout {
                id: section

                required property var cell

                spacing: 8

                RowLayout {
                    Layout.leftMargin: 4
                    Overline { field: section.cell.SectionTitle }
                    Caption { field: section.cell.CollectionCount; horizontalAlignment: Text.AlignRight; Layout.fillWidth: false }
                }
                RowColumn {
                    cells: section.cell.Legends
                    columns: 3
                    spacing: 8
                    delegate: Rectangle {
                        id: legend

                        required property var cell

                        implicitHeight: card.size + name.implicitHeight + 22
                        radius: Theme.radius
                        color: Theme.card
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1

                        Rectangle {
                            visible: legend.cell.Halo.visible
                            anchors.fill: parent
                            radius: Theme.radius
                            color: "transparent"
                            border.color: Theme.gold
                            border.width: 2
                        }
                        Art { id: card; field: legend.cell.LegendIcon; size: 96; y: 8; anchors.horizontalCenter: parent.horizontalCenter }
                        Strong {
                            id: name

                            field: legend.cell.LegendName
                            y: card.y + card.height + 6
                            x: 6
                            width: parent.width - 12
                            font.pixelSize: 12
                            horizontalAlignment: Text.AlignHCenter
                            tone: legend.cell.LegendName.text === "?" ? Theme.muted : Theme.text
                        }
                    }
                }
            }
        }
    }
}
