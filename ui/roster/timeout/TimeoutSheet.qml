pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a TimeoutSheet.
BottomSheet {
    id: root

    required property var sheet
    readonly property bool isReplacing: sheet.ReplacePlayerLayout.visible

    signal strategiesClicked
    signal validated

    view: sheet
    onIsReplacingChanged: bench.isOpen = false

    RowLayout {
        spacing: Theme.gap
        Layout.leftMargin: 4
        Layout.bottomMargin: 2

        ColumnLayout {
            spacing: 3

            Heading { plain: root.isReplacing ? root.sheet.ReplaceByTitle.text : Tr.of("game_timeout_title") }
            Hint { plain: root.isReplacing ? Tr.of("game_timeout_replace_hint") : root.sheet.TimeoutHint.text }
        }
        // The seconds that the timeout has left, said as such under the figure.
        Rectangle {
            objectName: "TimeLeft"
            implicitWidth: Math.max(60, clock.implicitWidth + 16)
            implicitHeight: clock.implicitHeight + 12
            radius: 12
            color: Theme.background
            Accessible.role: Accessible.StaticText
            Accessible.name: Tr.of("game_timeout_seconds_left").replace("{0}", root.sheet.RemainingDurationLabel.text)

            ColumnLayout {
                id: clock
                anchors.centerIn: parent
                spacing: 0

                Title {
                    objectName: "Countdown"
                    field: root.sheet.RemainingDurationLabel
                    tone: Number(plain) < 6 ? Theme.red : Theme.gold
                    font.pixelSize: 26
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                Overline { key: "game_timeout_seconds"; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 10; Layout.fillWidth: true }
            }
        }
    }
    ListCard {
        visible: !root.isReplacing

        BoxscoreHead { key: "game_timeout_on_floor" }
        RowColumn {
            cells: root.sheet.Content
            delegate: BoxscoreRow { objectName: "OnFloor" + index; radius: Theme.radius }
        }
    }
    ListCard {
        visible: root.isReplacing && root.sheet.ReplaceSuggestionsContent.count > 0

        BoxscoreHead { key: "game_timeout_suggestions" }
        RowColumn {
            cells: root.sheet.ReplaceSuggestionsContent
            delegate: BoxscoreRow { objectName: "Suggestion" + index; radius: Theme.radius }
        }
    }
    DropdownBox {
        id: bench
        objectName: "Bench"
        field: root.sheet.ReplaceDropdown
        visible: root.isReplacing
        onPicked: root.sheet.OnDropdownPlayerSelected()
    }

    footer: [
        SecondaryButton {
            objectName: "TimeoutStrategies"
            visible: !root.isReplacing
            glyph: "assignment"
            key: "game_strategies"
            Layout.preferredWidth: 1
            onClicked: root.strategiesClicked()
        },
        PrimaryButton { objectName: "EndTimeout"; visible: !root.isReplacing; key: "game_timeout_end"; Layout.preferredWidth: 1; onClicked: root.validated() },
        SecondaryButton { objectName: "CancelReplace"; visible: root.isReplacing; key: "cancel"; onClicked: root.sheet.HidePlayerSelection() }
    ]
}
