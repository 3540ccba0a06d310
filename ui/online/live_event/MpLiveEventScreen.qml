import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    readonly property color tint: page.screen.Header.hasColor ? page.screen.Header.color : Theme.accent

    key: "mp_live_title"
    actions: IconButton { objectName: "EventLeaderboard"; glyph: "leaderboard"; key: "mp_live_leaderboard"; onClicked: page.screen.OnLeaderboardClick() }

    ScrollColumn {
        spacing: 12

        Card {
            behind: Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.faded(page.tint, 0.45) }
                    GradientStop { position: 1; color: Theme.card }
                }
            }

            RowLayout {
                spacing: Theme.gap
                IconTile { name: "bolt"; tone: page.tint }
                Title { objectName: "EventTitle"; field: page.screen.EventTitle; font.pixelSize: 22 }
            }
            Hint { field: page.screen.EventDescription }
            RowLayout {
                spacing: 6
                Icon { name: "timer"; size: 18; color: Theme.muted }
                Strong { objectName: "EventEnd"; field: page.screen.EndLabel; tone: Theme.muted }
            }
            Caption { field: page.screen.SpecialModeLabel; visible: text.length > 0 }
        }

        RowLayout {
            spacing: 8
            Card {
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                StatTile { objectName: "EventPoints"; field: page.screen.EventPoints; title: page.screen.EventPointsLabel.text.length > 0 ? page.screen.EventPointsLabel.text : Tr.of("mp_live_points") }
            }
            Card {
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                StatTile { objectName: "EventRank"; field: page.screen.RankLabel; key: "mp_live_rank" }
            }
            Card {
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                StatTile { objectName: "EventEnergy"; field: page.screen.EnergyLabel; key: "mp_live_energy" }
            }
        }

        Card {
            key: "mp_live_reward"
            RowLayout {
                spacing: Theme.gap
                IconTile { name: "redeem"; tone: Theme.gold }
                Body { field: page.screen.RewardLabel; wrapMode: Text.WordWrap; elide: Text.ElideNone }
            }
        }

        Card {
            objectName: "EventResult"
            visible: page.screen.ResultLayout.visible
            RowLayout {
                spacing: Theme.gap
                Art { field: page.screen.ResultLogo; size: 48 }
                ColumnLayout {
                    spacing: 2
                    Overline { key: "mp_live_result" }
                    Heading { field: page.screen.ResultPoints; tone: page.tint }
                }
            }
        }

        PrimaryButton { objectName: "PlayEvent"; key: "mp_live_play"; glyph: "sports_basketball"; fill: page.tint; onClicked: page.screen.OnPlayGameClick() }
    }

    overlays: MpLoadingCover { cover: page.screen.LoadingLayout }
}
