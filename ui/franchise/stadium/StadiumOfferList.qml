import QtQuick
import QtQuick.Layouts
import Torvek

// Draws StadiumOfferCells, named "Offer<index>".
RowList {
    spacing: 8
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin

    delegate: ListRow {
        id: row

        required property var cell
        required property int index

        objectName: "Offer" + index
        text: cell.Name.text
        fill: Theme.card
        hasLine: false
        leftPadding: 12
        rightPadding: 12
        topPadding: 12
        bottomPadding: 12
        onClicked: cell.OnClick()

        Art { field: row.cell.Image; size: 56 }
        ColumnLayout {
            spacing: 3

            RowLayout {
                Strong { field: row.cell.Name; font.pixelSize: 15 }
                Chip { field: row.cell.Price }
            }
            Hint { field: row.cell.Description; font.pixelSize: 12 }
            StarRow { visible: field.visible; field: row.cell.LevelStars; size: 14 }
        }
    }
}
