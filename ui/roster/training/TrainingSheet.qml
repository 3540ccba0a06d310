import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a TrainingPriceSheet.
BottomSheet {
    id: root

    required property var dialog
    property string glyph: "fitness_center"

    signal confirmed

    view: dialog
    title: dialog.Title.text

    Card {
        RowLayout {
            spacing: Theme.gap
            IconTile { name: root.glyph }
            Paragraph { field: root.dialog.Hint; markup: true }
        }
    }
    Chip { field: root.dialog.AvailablePoints; glyph: "bolt"; Layout.alignment: Qt.AlignHCenter }

    footer: PrimaryButton { objectName: "ConfirmTraining"; field: root.dialog.TrainButton; onClicked: root.confirmed() }
}
