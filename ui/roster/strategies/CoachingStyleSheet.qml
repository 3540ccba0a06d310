import QtQuick
import Torvek

// Draws a CoachingStyleSheet and its picker.
Item {
    id: root

    required property var sheet

    anchors.fill: parent
    z: sheet.depth

    BottomSheet {
        view: root.sheet
        key: "strategies_title"

        ListCard {
            key: "strategies_offense"

            StrategySlot { objectName: "MainOffense"; text: Tr.of("main_strategy"); choice: root.sheet.MainOffensiveStrategy; glyph: "sports_basketball"; hasLine: false; onClicked: root.sheet.OpenOffenseStrategyPicker(true) }
            StrategySlot { objectName: "SecondaryOffense"; text: Tr.of("secondary_strategy"); choice: root.sheet.SecondaryOffensiveStrategy; glyph: "sports_basketball"; tone: Theme.muted; onClicked: root.sheet.OpenOffenseStrategyPicker(false) }
        }
        ListCard {
            key: "strategies_defense"

            StrategySlot { objectName: "MainDefense"; text: Tr.of("main_strategy"); choice: root.sheet.MainDefenseStrategy; glyph: "shield"; hasLine: false; onClicked: root.sheet.OpenDefenseStrategyPicker(true) }
            StrategySlot { objectName: "SecondaryDefense"; text: Tr.of("secondary_strategy"); choice: root.sheet.SecondaryDefenseStrategy; glyph: "shield"; tone: Theme.muted; onClicked: root.sheet.OpenDefenseStrategyPicker(false) }
        }

        footer: PrimaryButton { objectName: "CloseCoaching"; key: "done"; onClicked: root.sheet.Hide() }
    }
    StrategyChoices { picker: root.sheet.StrategyPicker }
}
