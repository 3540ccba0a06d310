pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    hasTitleBar: false
    behind: Skyline { width: parent.width; height: 200; field: page.screen.TeamHeaderImage; veil: 0.25 }

    RowLayout {
        spacing: 0
        Layout.margins: 8
        Layout.leftMargin: Theme.margin

        PrimaryButton {
            objectName: "Training"
            field: page.screen.TrainingPointsLabel
            glyph: "bolt"
            glyphTone: Theme.gold
            tone: Theme.text
            fill: Theme.faded(Theme.background, 0.6)
            radius: 17
            implicitHeight: Theme.tapSize
            topInset: 5
            bottomInset: 5
            leftPadding: 9
            Layout.fillWidth: false
            onClicked: page.screen.OnTrainingClick()
        }
        Spacer {}
        IconButton { objectName: "Inbox"; glyph: "mail"; key: "hub_inbox"; badge: page.screen.InboxUnreadChip; onClicked: page.screen.OnInboxClick() }
        IconButton { objectName: "News"; glyph: "newspaper"; key: "hub_news"; badge: page.screen.NewsUnreadChip; onClicked: page.screen.OnNewsClick() }
        IconButton {
            objectName: "Challenges"
            glyph: "emoji_events"
            key: "hub_challenges"
            badge: page.screen.EventsUnreadChip
            onClicked: page.screen.NavigateToScreen("Challenges")
        }
    }
    ListRow {
        objectName: "Season"
        text: page.screen.SeasonLabel.text
        hasLine: false
        Layout.topMargin: 14
        Layout.bottomMargin: 6
        onClicked: page.screen.OnSeasonClick()

        Art { field: page.screen.TeamHeaderLogo; size: 64 }
        ColumnLayout {
            spacing: 2
            Title { objectName: "TeamName"; field: page.screen.TeamName; wrapMode: Text.Wrap; elide: Text.ElideNone }
            Body { field: page.screen.SeasonLabel; tone: Theme.faded(Theme.text, 0.75); font.pixelSize: 13 }
        }
    }

    ScrollColumn {
        Card {
            field: page.screen.NextGameCard
            title: page.screen.NextGameTitle.text

            RowLayout {
                visible: page.screen.MatchUp.visible
                spacing: 0

                TeamColumn {
                    objectName: "HomeTeam"
                    logo: page.screen.HomeTeamLogo
                    name: page.screen.HomeTeamLabel
                    detail: page.screen.HomeTeamRecordLabel
                    onClicked: page.screen.SeeNextGameTeam(true)
                }
                Heading { key: "hub_versus"; tone: Theme.muted; Layout.fillWidth: false; Layout.alignment: Qt.AlignTop; Layout.topMargin: 26 }
                TeamColumn {
                    objectName: "AwayTeam"
                    logo: page.screen.AwayTeamLogo
                    name: page.screen.AwayTeamLabel
                    detail: page.screen.AwayTeamRecordLabel
                    onClicked: page.screen.SeeNextGameTeam(false)
                }
            }
            PrimaryButton { objectName: "PlayButton"; field: page.screen.PlayButtonText; onClicked: page.screen.OnPlayClick() }
            // The lineup keeps its word whole: when the stadium's name leaves it no room, the stadium takes a row of
            // its own below it.
            GridLayout {
                id: actions

                readonly property bool fitsOneRow: !stadium.visible
                    || lineup.implicitWidth + stadium.implicitWidth + columnSpacing <= width

                columns: fitsOneRow ? 2 : 1
                columnSpacing: 8
                rowSpacing: 8
                Layout.fillWidth: true
                Layout.topMargin: -4

                SecondaryButton {
                    id: lineup
                    objectName: "Lineup"
                    glyph: "groups"
                    key: "hub_lineup"
                    Layout.minimumWidth: implicitWidth
                    onClicked: page.screen.OnLineupClick()
                }
                SecondaryButton {
                    id: stadium
                    objectName: "Stadium"
                    glyph: "stadium"
                    field: page.screen.StadiumButtonText
                    wraps: true
                    onClicked: page.screen.OnStadiumClick()
                }
            }
        }

        Card {
            field: page.screen.NextStepsCard
            behind: [
                Skyline { anchors.fill: parent; field: page.screen.NextStepsCard.NextStepsTeamBackground; radius: Theme.radius; fadeTo: Theme.card; veil: 0.85 },
                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.faded(Theme.accent, 0.08) }
            ]

            RowLayout {
                spacing: Theme.gap

                IconTile { name: "event" }
                ColumnLayout {
                    spacing: 2
                    Strong { field: page.screen.NextStepsCard.NextStepsTitle; font.pixelSize: 15 }
                    Hint { field: page.screen.NextStepsCard.NextStepsText; font.pixelSize: 12 }
                }
            }
        }

        Card {
            field: page.screen.PersonaView
            key: "hub_feed"

            RowColumn {
                cells: page.screen.PersonaView.Content
                spacing: 10
                emptyKey: "hub_feed_empty"
                emptyGlyph: "forum"
                delegate: RowLayout {
                    id: post

                    required property var cell
                    required property int index

                    spacing: Theme.gap

                    Art { field: post.cell.PersonaImage; size: 36; Layout.alignment: Qt.AlignTop; Layout.topMargin: post.index > 0 ? 11 : 0 }
                    ColumnLayout {
                        spacing: 2
                        Divider { visible: post.index > 0; Layout.bottomMargin: 8 }
                        Strong { field: post.cell.PersonaAuthor; font.pixelSize: 13 }
                        Paragraph { field: post.cell.PersonaText; markup: true; tone: Theme.faded(Theme.text, 0.85); font.pixelSize: 13 }
                    }
                }
            }
        }

        Card {
            id: offseason

            readonly property var card: page.screen.OffseasonCard

            field: card
            key: "offseason"

            RowLayout {
                spacing: Theme.gap
                IconTile { name: "beach_access" }
                Title { field: offseason.card.OffseasonTitle }
            }
            Hint { field: offseason.card.OffseasonText; font.pixelSize: 14 }
            RowLayout {
                spacing: 8
                SecondaryButton { objectName: "Roster"; glyph: "groups"; key: "offseason_roster"; Layout.preferredWidth: 1; onClicked: offseason.card.OnRosterClick() }
                SecondaryButton {
                    objectName: "FreeAgents"
                    field: offseason.card.FreeAgentsButton
                    glyph: "person_search"
                    key: "offseason_free_agents"
                    Layout.preferredWidth: 1
                    onClicked: offseason.card.OnFreeAgentsClick()
                }
            }
            PrimaryButton { objectName: "AdvanceWeek"; key: "offseason_advance"; onClicked: offseason.card.OnAdvanceTimeClick() }
            SecondaryButton {
                objectName: "StartSeason"
                field: offseason.card.StartSeasonButton
                glyph: "fast_forward"
                key: "offseason_start_season"
                onClicked: offseason.card.OnStartSpringTrainingClick()
            }
        }
    }

    BottomBar { view: page.screen.BottomView; selectedIndex: 0 }

    overlays: [
        PopupCard {
            view: page.screen.NewPlayerPopup
            behind: Skyline { width: parent.width; height: 150; field: page.screen.TeamHeaderImage; radius: 20; fadeTo: Theme.sheet }

            Art { field: page.screen.TeamHeaderLogo; size: 88; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 24 }
            Title { key: "new_player_title"; horizontalAlignment: Text.AlignHCenter }
            Hint { key: "new_player_text"; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter }

            footer: PrimaryButton { objectName: "CloseWelcome"; key: "new_player_button"; onClicked: page.screen.OnNewPlayerPopupClosed() }
        },
        DailyBonusPopup { bonus: page.screen.DailyBonusView },
        RandomEventPopup { event: page.screen.RandomEventView },
        LoadingCover { view: page.screen.LoadingScreen; key: "hub_finishing_day" }
    ]
}
