pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    readonly property int stars: Math.round(3 * screen.StarsAnimator.fraction)
    property real reveal  // from 0 to 4: the award, then one star after the other

    hasTitleBar: false
    behind: Skyline { width: parent.width; height: parent.height * 0.48; field: page.screen.TeamHeaderImage; veil: 0.3 }

    NumberAnimation on reveal { from: 0; to: 4; duration: 1600 }
    Component.onCompleted: if (screen.GoodRankAnimator.visible) confetti.burst()

    RowLayout {
        spacing: Theme.gap
        Layout.margins: Theme.margin
        Layout.fillHeight: false

        Art { field: page.screen.TeamHeaderLogo; size: 48 }
        ColumnLayout {
            spacing: 2
            Overline { key: "end_season_title"; tone: Theme.faded(Theme.text, 0.75) }
            Title { objectName: "TeamName"; field: page.screen.TeamName; wrapMode: Text.Wrap; elide: Text.ElideNone }
        }
    }
    Item {
        id: stage

        readonly property int artSize: Math.min(360, page.height * 0.34)

        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollColumn {
            anchors.centerIn: parent
            width: Math.min(parent.width, 460)
            height: Math.min(parent.height, implicitHeight)
            padding: 28
            spacing: 8

            Art { field: page.screen.AwardImage; size: stage.artSize; scale: 0.6 + 0.4 * Math.min(1, page.reveal); Layout.alignment: Qt.AlignHCenter }
            Art { visible: page.screen.NoResultSeasonImage.visible; sprite: "gfx/awards/empty_hoop"; size: stage.artSize; Layout.alignment: Qt.AlignHCenter }
            Row {
                objectName: "Stars"
                visible: page.screen.StarsContainer.visible
                spacing: 4
                Layout.alignment: Qt.AlignHCenter

                Repeater {
                    model: 3

                    Icon {
                        id: star

                        required property int index

                        name: "star"
                        size: 40
                        color: Theme.line

                        Icon { visible: star.index < page.stars; name: "star"; size: 40; color: Theme.gold; scale: Math.max(0, Math.min(1, page.reveal - 1 - star.index)) }
                    }
                }
            }
            Title { field: page.screen.Outcome; font.pixelSize: 30; font.weight: Font.Black; horizontalAlignment: Text.AlignHCenter }
            Hint { field: page.screen.RankingText; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter }
            Card {
                Layout.topMargin: 10

                RowLayout {
                    spacing: Theme.margin
                    Layout.fillWidth: true

                    StatTile { objectName: "Place"; field: page.screen.RankingTitle; title: page.screen.RankingOf.text; Layout.alignment: Qt.AlignTop }
                    Rectangle { implicitWidth: 1; Layout.fillHeight: true; color: Theme.line }
                    StatTile { objectName: "SeasonScore"; field: page.screen.SeasonScore; key: "end_season_score"; Layout.alignment: Qt.AlignTop }
                }
            }
        }
    }
    RowLayout {
        spacing: 8
        Layout.margins: Theme.margin
        Layout.topMargin: 0
        Layout.fillHeight: false

        SecondaryButton { objectName: "RateGame"; field: page.screen.RateGameButton; glyph: "star"; key: "end_season_rate"; onClicked: page.screen.OnRateGameClick() }
        PrimaryButton { objectName: "NextSeason"; field: page.screen.NextSeasonButton; key: "end_season_next"; onClicked: page.screen.OnStartNewSeasonClick() }
        PrimaryButton { objectName: "MainMenu"; field: page.screen.MainMenuButton; key: "end_season_main_menu"; onClicked: page.screen.OnMainMenuClick() }
    }
    BottomBar { view: page.screen.BottomView; selectedIndex: 0 }

    overlays: [
        Confetti { id: confetti; anchors.fill: parent },
        LoadingCover { view: page.screen.LoadingScreen; key: "end_season_loading" }
    ]
}
