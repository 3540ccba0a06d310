import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "favorite_player_title"
    behind: Skyline { width: parent.width; height: 180; field: page.screen.Card.TeamBackground; veil: 0.5 }
    actions: IconButton { objectName: "Help"; glyph: "help_outline"; key: "favorite_player_help"; onClicked: page.screen.OnHelpClick() }

    PlayerBanner {
        card: page.screen.Card
        Chip { objectName: "Level"; field: page.screen.LevelLabel; glyph: "favorite"; tone: Theme.gold; implicitHeight: 30 }
    }
    ScrollColumn {
        Card {
            RowLayout {
                spacing: Theme.gap

                IconTile {
                    name: page.screen.ProgressContainer.visible ? "flag" : "task_alt"
                    tone: page.screen.ProgressContainer.visible ? Theme.accent : Theme.green
                }
                ColumnLayout {
                    spacing: 3
                    Heading { field: page.screen.CurrentGoalLabel; wrapMode: Text.Wrap }
                    Hint { field: page.screen.GoalDescription }
                }
            }
            RowLayout {
                visible: page.screen.ProgressContainer.visible
                spacing: Theme.gap
                Bar { field: page.screen.ProgressBar; implicitHeight: 8 }
                Figure { field: page.screen.ProgressText }
            }
            PrimaryButton { objectName: "LevelUp"; field: page.screen.LevelUpButton; glyph: "bolt"; onClicked: page.screen.OnLevelUpClick() }
        }
        Card {
            key: "favorite_player_ladder"
            RowColumn { cells: page.screen.ListLevelIcons; delegate: FavoriteLevelRow {} }
        }
    }

    overlays: PopupCard {
        view: page.screen.LevelUpSuccessLayout
        behind: Confetti { anchors.fill: parent; field: page.screen.LevelUpSuccessLayout }

        IconTile { name: "military_tech"; size: 72; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter }
        Title { field: page.screen.LevelUpSuccessText; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
        Hint { field: page.screen.LevelUpRewardText; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter }

        footer: PrimaryButton { objectName: "LevelUpDone"; key: "done"; onClicked: page.screen.OnLevelUpSuccessClick() }
    }
}
