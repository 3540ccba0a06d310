import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "mp_dashboard_title"
    actions: [
        IconButton { objectName: "Leaderboards"; glyph: "leaderboard"; key: "mp_leaderboards"; onClicked: page.screen.OnLeaderboardsClick() },
        IconButton { objectName: "Help"; glyph: "help_outline"; key: "mp_help"; onClicked: page.screen.OnHelpClick() }
    ]

    ScrollColumn {
        spacing: 12

        Card {
            RowLayout {
                spacing: Theme.gap

                Tappable {
                    objectName: "Profile"
                    Accessible.name: Tr.of("mp_profile")
                    radius: 32
                    onClicked: page.screen.ShowProfilePopup()
                    contentItem: Art { field: page.screen.Logo; size: 64 }
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true

                    Heading { objectName: "CoachName"; field: page.screen.CoachName; wrapMode: Text.Wrap; elide: Text.ElideNone }
                    // The tag is read out to friends, so it shows whole: one that the line cannot hold breaks
                    // anywhere, as it has no words, and the copy mark follows its last character.
                    Tappable {
                        objectName: "GamerTag"
                        text: page.screen.GamerTag.text
                        implicitHeight: Math.max(32, tag.implicitHeight + 8)
                        Layout.fillWidth: true
                        onClicked: page.screen.OnGamerTagClick()
                        contentItem: RowLayout {
                            id: tagRow
                            spacing: 4
                            Body {
                                id: tag
                                field: page.screen.GamerTag
                                tone: Theme.muted
                                wrapMode: Text.WrapAnywhere
                                elide: Text.ElideNone
                                Layout.fillWidth: false
                                Layout.preferredWidth: Math.min(implicitWidth, tagRow.width - 19)
                            }
                            Icon { name: "content_copy"; size: 15; color: Theme.muted }
                            Spacer {}
                        }
                    }
                }
                Rectangle {
                    implicitWidth: 44
                    implicitHeight: 44
                    radius: 12
                    color: page.screen.LeagueBackground.hasColor ? page.screen.LeagueBackground.color : Theme.line
                    Strong { anchors.centerIn: parent; width: implicitWidth; field: page.screen.LeagueLetter; font.pixelSize: 20; tone: Theme.textOn(parent.color) }
                }
            }
            RowLayout {
                spacing: 8
                Body { objectName: "League"; field: page.screen.LeagueLabel; tone: Theme.muted }
                Figure { field: page.screen.LeaguePoints; Layout.fillWidth: false }
            }
            RowLayout {
                objectName: "LeagueChange"
                visible: page.screen.LeagueChange.visible
                spacing: 4
                Layout.topMargin: -6

                Icon {
                    name: page.screen.LeagueWentDown.isOn ? "south" : "north"
                    size: 14
                    color: Theme.muted
                }
                Caption { field: page.screen.LeagueChange; wrapMode: Text.Wrap; elide: Text.ElideNone }
            }
        }

        RowLayout {
            spacing: 8
            Card {
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                StatTile { objectName: "RankedEnergy"; field: page.screen.RankedEnergy; key: "mp_ranked_energy" }
            }
            Card {
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                StatTile { objectName: "ContestEnergy"; field: page.screen.ContestEnergy; key: "mp_contest_energy" }
            }
        }

        PrimaryButton { objectName: "PlayRanked"; key: "mp_play_ranked"; glyph: "sports_basketball"; onClicked: page.screen.OnPlayRankedClick() }
        RowLayout {
            spacing: 8
            SecondaryButton { objectName: "PlayContest"; key: "mp_play_contest"; Layout.preferredWidth: 1; Layout.fillWidth: true; onClicked: page.screen.OnPlayContestClick() }
            SecondaryButton { objectName: "SaveLineup"; key: "mp_save_lineup"; Layout.preferredWidth: 1; Layout.fillWidth: true; onClicked: page.screen.OnSaveLineupClick() }
        }
        SecondaryButton { objectName: "WatchAd"; field: page.screen.AdButton; key: "mp_watch_ad"; glyph: "smart_display"; onClicked: page.screen.OnAdWatchClick() }

        MpCard { objectName: "FranchiseCard"; visible: page.screen.FranchiseCard.visible; key: "mp_franchise_card"; hintKey: "mp_franchise_card_hint"; glyph: "groups"; tone: Theme.blue; onClicked: page.screen.OnFranchiseClick() }
        MpCard {
            objectName: "TournamentCard"
            visible: page.screen.TournamentCard.visible
            titleField: page.screen.TournamentTitle
            hintField: page.screen.TournamentSubtitle
            glyph: "emoji_events"
            tone: Theme.gold
            onClicked: page.screen.OnTournamentClick()
        }
        Caption { field: page.screen.BattlePassMessage; visible: text.length > 0; wrapMode: Text.WordWrap; Layout.leftMargin: 4 }
        MpCard {
            objectName: "LiveEventCard"
            visible: page.screen.LiveEventCard.visible
            titleField: page.screen.LiveEventTitle
            hintField: page.screen.LiveEventHint
            glyph: "bolt"
            onClicked: page.screen.OnLiveEventClick()
        }
        MpCard { objectName: "BattlePass"; key: "mp_battle_pass"; hintKey: "mp_battle_pass_hint"; glyph: "workspace_premium"; tone: Theme.gold; onClicked: page.screen.NavigateToScreen("MP/BattlePass") }
        MpCard { objectName: "SagaMaps"; key: "mp_saga_maps"; hintKey: "mp_saga_maps_hint"; glyph: "map"; tone: Theme.green; onClicked: page.screen.NavigateToScreen("MP/MpSagaMaps") }
        MpCard { objectName: "SagaShop"; key: "mp_saga_shop"; hintKey: "mp_saga_shop_hint"; glyph: "storefront"; tone: Theme.green; onClicked: page.screen.NavigateToScreen("MP/MpSagaShop") }
        MpCard { objectName: "Franchises"; key: "mp_franchises"; hintKey: "mp_franchises_hint"; glyph: "shield"; tone: Theme.blue; onClicked: page.screen.OnFranchisesClick() }
        MpCard { objectName: "ContestLeaderboard"; key: "mp_contest_leaderboard"; hintKey: "mp_contest_leaderboard_hint"; glyph: "military_tech"; tone: Theme.gold; onClicked: page.screen.OnContestLeaderboardsClick() }

        Card {
            key: "mp_friendly_title"

            RowLayout {
                spacing: 8
                TextBox { objectName: "FriendTag"; field: page.screen.GamerTagInput; key: "mp_friendly_placeholder"; glyph: "person_search" }
                IconButton { objectName: "FriendlyHelp"; glyph: "help_outline"; key: "mp_help"; onClicked: page.screen.OnFriendlyHelpClick() }
            }
            PrimaryButton { objectName: "PlayFriendly"; key: "mp_play_friendly"; onClicked: page.screen.OnPlayFriendlyGameClick() }
            Overline { key: "mp_friends"; visible: page.screen.FriendsTitle.visible }
            RowColumn {
                cells: page.screen.Friends
                emptyKey: "mp_friends_empty"
                emptyGlyph: "group_add"
                delegate: ListRow {
                    id: friend

                    required property var cell
                    required property int index

                    objectName: "Friend" + index
                    text: cell.TeamName.text
                    onClicked: cell.OnClick()

                    Art { field: friend.cell.TeamLogo; size: 36 }
                    TwoLines { name: friend.cell.TeamName; detail: friend.cell.GamerTag }
                    Icon { name: "sports_basketball"; size: 20; color: Theme.muted }
                }
            }
        }
    }

    overlays: [
        MpProfileCard { popup: page.screen.ProfilePopup },
        MpLoadingCover { cover: page.screen.LoadingLayout }
    ]
}
