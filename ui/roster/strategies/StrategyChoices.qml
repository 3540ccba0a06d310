import QtQuick
import Torvek

// Draws a StrategyPicker or a RotationStrategyPicker.
BottomSheet {
    id: root

    required property var picker

    view: picker
    title: picker.StrategyTitle.text

    RowColumn {
        cells: root.visible ? root.picker.Content : null
        spacing: 8
        delegate: OptionCard {
            required property var cell
            required property int index

            objectName: "Strategy" + index
            text: cell.StrategyTitle.text
            hint: cell.StrategyDescription.text
            isChosen: cell.SelectedMark.visible
            onClicked: cell.OnClick()
        }
    }

    footer: SecondaryButton { objectName: "CloseStrategies"; key: "cancel"; onClicked: root.view.Hide() }
}
