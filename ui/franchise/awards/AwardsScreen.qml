pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    // One award that the card lists, with its emblem; hidden when its field is.
    component AwardLine: RowLayout {
        id: line

        property LabelField field
        property GroupField group
        property string key
        property string glyph: "emoji_events"

        visible: field ? field.visible : (!group || group.visible)
        spacing: Theme.gap
        Layout.fillWidth: true

        IconTile { name: line.glyph; size: 34; tone: Theme.gold }
        Body { field: line.field; key: line.key; font.pixelSize: 15 }
    }

    key: "awards_title"

    ScrollColumn {
        spacing: 12

        RowLayout {
            spacing: Theme.gap
            Layout.topMargin: 4

            Art { field: page.screen.TeamLogo; size: 64 }
            ColumnLayout {
                spacing: 2
                Heading { objectName: "CoachName"; field: page.screen.CoachName; wrapMode: Text.Wrap; elide: Text.ElideNone }
                Caption { objectName: "CoachOf"; field: page.screen.CoachSubtitle; font.pixelSize: 13; wrapMode: Text.Wrap; elide: Text.ElideNone }
            }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: false
                Heading { field: page.screen.CoachOverallRecord; horizontalAlignment: Text.AlignRight }
                Caption { key: "awards_overall_record"; horizontalAlignment: Text.AlignRight }
            }
        }

        Card {
            key: "awards_shelf"

            RowColumn {
                cells: page.screen.AwardsShelfItems
                columns: 4
                spacing: 6
                delegate: ColumnLayout {
                    id: trophy

                    required property var cell

                    spacing: 4
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop

                    Item {
                        implicitHeight: 72
                        Layout.fillWidth: true

                        Rectangle {
                            visible: trophy.cell.Lit.visible
                            anchors.centerIn: parent
                            width: 64
                            height: 64
                            radius: 32
                            color: Theme.faded(Theme.gold, 0.12)
                        }
                        Art { field: trophy.cell.ItemImage; size: 64; anchors.centerIn: parent }
                    }
                    Caption {
                        field: trophy.cell.ItemText
                        tone: trophy.cell.Lit.visible ? Theme.text : Theme.faded(Theme.muted, 0.6)
                        font.pixelSize: 11
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                }
            }
        }

        Card {
            key: "awards_team_card"

            AwardLine { field: page.screen.AwardsBaseballCupChampion; glyph: "emoji_events" }
            AwardLine { field: page.screen.AwardsConferenceChampion; glyph: "flag" }
            AwardLine { field: page.screen.AwardsCoachYear; glyph: "sports" }
            Hint { key: "awards_team_empty"; visible: page.screen.TeamAwardsEmpty.visible }
        }

        Card {
            key: "awards_player_card"

            AwardLine { field: page.screen.AwardsMvpBatters; glyph: "star" }
            AwardLine { field: page.screen.AwardsAllStars; glyph: "auto_awesome" }
            AwardLine { field: page.screen.AwardsRoty; glyph: "trending_up" }
            Hint { key: "awards_player_empty"; visible: page.screen.PlayerAwardsEmpty.visible }
        }

        Card {
            key: "awards_coach_card"

            AwardLine { field: page.screen.AwardsCoachSeasonsCount; glyph: "calendar_month" }
            AwardLine { group: page.screen.AwardsUlvikAward; key: "awards_ulvik_award"; glyph: "workspace_premium" }
            AwardLine { group: page.screen.AwardsOstrandAward; key: "awards_ostrand_award"; glyph: "military_tech" }
        }

        Card {
            key: "awards_ballpark_card"
            field: page.screen.AwardsBallparkCard

            AwardLine { field: page.screen.AwardsBestBallparkAward; glyph: "stadium" }
            AwardLine { field: page.screen.AwardsBestFoodBallparkAward; glyph: "restaurant" }
            AwardLine { field: page.screen.AwardsBestShoppingBallparkAward; glyph: "shopping_bag" }
            AwardLine { field: page.screen.AwardsBestValueBallparkAward; glyph: "family_restroom" }
        }
    }
}
