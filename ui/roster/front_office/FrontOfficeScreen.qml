pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "front_office_title"
    behind: Skyline { width: parent.width; height: 170; field: page.screen.TeamHeaderImage; veil: 0.45 }

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false
        Layout.margins: Theme.margin
        Layout.topMargin: 4

        Art { field: page.screen.TeamLogo; size: 60 }
        ColumnLayout {
            spacing: 2
            Heading { field: page.screen.TeamName }
            Body { field: page.screen.CoachName; tone: Theme.faded(Theme.text, 0.75); font.pixelSize: 13 }
        }
    }

    ScrollColumn {
        Card {
            key: "front_office_budget"
            spacing: 10

            RowLayout {
                Title { field: page.screen.TotalMoney }
                Figure { field: page.screen.UsedMoney; tone: Theme.muted; font.pixelSize: 13 }
            }
            Bar { field: page.screen.UsedShare; Layout.bottomMargin: 4 }
            StatRow { key: "front_office_free_agents"; field: page.screen.FreeAgentsMoney }
            StatRow { key: "front_office_extensions"; field: page.screen.ExtensionsMoney }
            StatRow { key: "front_office_next_pick"; field: page.screen.NextDraftPick }
        }

        Card {
            id: fans

            readonly property var card: page.screen.FansCard

            key: "front_office_fans"
            spacing: 8

            RowLayout {
                Title { field: fans.card.FansLabel }
                Chip { field: fans.card.CurrentBonusLabel; tone: Theme.accent }
            }
            Item {
                implicitHeight: 28
                Layout.fillWidth: true

                Bar { id: scale; field: fans.card.PopularityProgressBar; y: 11; width: parent.width }
                Art { field: fans.card.FansTeamIcon; size: 28; x: scale.fraction * (parent.width - size) }
            }
            Item {
                id: levels
                implicitHeight: 14
                Layout.fillWidth: true

                Repeater {
                    model: fans.card.PopularityLevelLabels

                    Overline {
                        required property var cell
                        required property int index

                        field: cell
                        tone: Theme.text
                        x: (levels.width - width) * index / 3
                    }
                }
            }
        }

        ListCard {
            key: "front_office_coaching"

            MenuRow {
                objectName: "Strategies"
                glyph: "route"
                key: "strategies_title"
                hint: page.screen.OffenseStrategy.text + "\n" + page.screen.DefenseStrategy.text
                hasLine: false
                onClicked: page.screen.OnEditCoachingStyleClick()
            }
            MenuRow { objectName: "Rotations"; glyph: "autorenew"; key: "front_office_rotations"; hintKey: "front_office_rotations_hint"; onClicked: page.screen.OnEditRotationsClick() }
        }

        ListCard {
            key: "front_office_club"

            MenuRow { objectName: "WatchList"; glyph: "visibility"; key: "watch_list"; hasLine: false; onClicked: page.screen.OnDisplayWatchListClick() }
            MenuRow { objectName: "EditTeam"; glyph: "palette"; key: "front_office_identity"; onClicked: page.screen.EditTeamSheet.Show() }
            MenuRow { objectName: "EditStaff"; glyph: "badge"; key: "front_office_staff"; onClicked: page.screen.EditCoachesSheet.Show() }
        }
    }

    overlays: [
        EditTeamSheet { sheet: page.screen.EditTeamSheet },
        EditCoachesSheet { sheet: page.screen.EditCoachesSheet },
        CoachingStyleSheet { sheet: page.screen.CoachingStyleSheet },
        CoachingRotationsSheet { sheet: page.screen.CoachingRotationsSheet },
        StringPicker { picker: page.screen.WatchListPopup }
    ]
}
