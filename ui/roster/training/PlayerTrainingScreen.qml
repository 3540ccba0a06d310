import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "player_training"
    behind: Skyline { width: parent.width; height: 180; field: page.screen.Card.TeamBackground; veil: 0.5 }
    actions: Chip { objectName: "Points"; field: page.screen.TrainingPoints; glyph: "bolt"; tone: Theme.gold; implicitHeight: 30; Layout.rightMargin: 10 }

    PlayerBanner { card: page.screen.Card }
    ScrollColumn {
        RowColumn {
            cells: page.screen.listCards
            spacing: Theme.gap
            delegate: Card {
                id: skill

                required property var cell
                required property int index

                RowLayout {
                    spacing: Theme.gap

                    IconTile { name: ["sports_basketball", "sports_handball", "multiple_stop", "shield"][skill.index] }
                    ColumnLayout {
                        spacing: 3
                        Heading { field: skill.cell.Title }
                        StarRow { field: skill.cell.LevelStars }
                    }
                    SecondaryButton {
                        objectName: "Train" + skill.index
                        field: skill.cell.TrainButton
                        glyph: "bolt"
                        glyphTone: Theme.gold
                        leftPadding: 8
                        implicitHeight: Theme.tapSize
                        Layout.fillWidth: false
                        onClicked: skill.cell.OnClick()
                    }
                    Chip { visible: !skill.cell.TrainButton.visible; key: "training_mastered"; glyph: "check"; tone: Theme.green }
                }
                Hint { field: skill.cell.Hint; markup: true }
            }
        }
        Hint { key: "training_points_hint"; font.pixelSize: 12; horizontalAlignment: Text.AlignHCenter; Layout.margins: 8 }
    }

    overlays: TrainingSheet { dialog: page.screen.TrainingDialog; onConfirmed: page.screen.OnValidateTrainingClick() }
}
