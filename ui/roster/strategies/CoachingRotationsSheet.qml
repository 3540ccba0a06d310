import QtQuick
import Torvek

// Draws a CoachingRotationsSheet and its picker.
Item {
    id: root

    required property var sheet
    readonly property var quarters: Tr.list("rotation_strategies_quarters")

    anchors.fill: parent
    z: sheet.depth

    BottomSheet {
        view: root.sheet
        key: "rotation_strategies_title"

        ListCard {
            StrategySlot { objectName: "Quarter0"; text: root.quarters[0]; choice: root.sheet.FirstQuarterStrategy; glyph: "looks_one"; onClicked: root.sheet.OpenQuarterStrategyClick(0) }
            StrategySlot { objectName: "Quarter1"; text: root.quarters[1]; choice: root.sheet.SecondQuarterStrategy; glyph: "looks_two"; onClicked: root.sheet.OpenQuarterStrategyClick(1) }
            StrategySlot { objectName: "Quarter2"; text: root.quarters[2]; choice: root.sheet.ThirdQuarterStrategy; glyph: "looks_3"; onClicked: root.sheet.OpenQuarterStrategyClick(2) }
            StrategySlot { objectName: "Quarter3"; text: root.quarters[3]; choice: root.sheet.FourthQuarterStrategy; glyph: "looks_4"; onClicked: root.sheet.OpenQuarterStrategyClick(3) }
        }

        footer: PrimaryButton { objectName: "CloseRotations"; key: "done"; onClicked: root.sheet.Hide() }
    }
    StrategyChoices { picker: root.sheet.RotationStrategyPicker }
}
