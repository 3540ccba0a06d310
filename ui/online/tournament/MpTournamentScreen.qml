import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "mp_tournament_title"
    actions: IconButton { objectName: "ContestLeaderboard"; glyph: "leaderboard"; key: "mp_contest_leaderboard"; onClicked: page.screen.OnLeaderboardClick() }

    ScrollColumn {
        spacing: 12

        Card {
            RowLayout {
                spacing: Theme.gap
                IconTile { name: "timer"; tone: Theme.gold }
                ColumnLayout {
                    spacing: 2
                    Strong { objectName: "EndLabel"; field: page.screen.EndLabel }
                    Caption { field: page.screen.SpecialModeLabel; visible: text.length > 0 }
                }
            }
            RowLayout {
                spacing: 8
                StatTile { objectName: "Energy"; field: page.screen.EnergyLabel; key: "mp_tournament_energy" }
                StatTile { objectName: "Rank"; field: page.screen.RankLabel; key: "mp_tournament_rank" }
                StatTile { objectName: "EarnedPoints"; visible: page.screen.PointsLayout.visible; field: page.screen.EarnedPoints; key: "mp_tournament_points_earned" }
            }
        }

        PrimaryButton { objectName: "PlayContest"; key: "mp_tournament_play"; glyph: "sports_basketball"; onClicked: page.screen.OnPlayGameClick() }
        SecondaryButton { objectName: "WatchAd"; field: page.screen.AdButton; key: "mp_watch_ad_contest"; glyph: "smart_display"; onClicked: page.screen.OnAdWatchClick() }

        Card {
            key: "mp_tournament_your_franchise"
            visible: page.screen.FranchiseBlock.visible

            FranchiseRow { objectName: "OwnFranchise"; cell: page.screen.OwnFranchise; hasLine: false }
        }
        Card {
            key: "mp_tournament_others"
            visible: page.screen.FranchiseBlock.visible

            RowColumn {
                cells: page.screen.Franchises
                emptyKey: "mp_tournament_franchises_empty"
                delegate: FranchiseRow {
                    required property int index

                    objectName: "Franchise" + index
                }
            }
        }
    }

    overlays: MpLoadingCover { cover: page.screen.LoadingLayout }
}
