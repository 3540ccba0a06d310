pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    title: body.contentY > 130 ? screen.Card.PlayerName.text : ""
    behind: Skyline { y: -Math.min(body.contentY, 150); width: parent.width; height: 230; field: page.screen.Card.TeamBackground; veil: 0.35 }
    actions: [
        IconButton { objectName: "Info"; field: page.screen.InfoButton; glyph: "info_outline"; key: "player_contract"; onClicked: page.screen.OnInfoClick() },
        IconButton { objectName: "Menu"; field: page.screen.MenuButton; glyph: "more_vert"; key: "kit_more"; onClicked: page.screen.OnMenuClick() }
    ]

    ScrollColumn {
        id: body

        PlayerCardView { card: page.screen.Card; standIn: page.screen.InjuryStatus.visible ? "personal_injury" : "history_edu" }
        DangerButton { objectName: "Injury"; field: page.screen.InjuryStatus; glyph: "healing"; onClicked: page.screen.OnInjuriesClick() }
        RowLayout {
            spacing: Theme.gap
            ConditionTile { objectName: "Morale"; gauge: page.screen.Morale; key: "player_morale"; onClicked: page.screen.OnMoraleClick() }
            ConditionTile { objectName: "Energy"; gauge: page.screen.Energy; key: "player_energy"; onClicked: page.screen.OnEnergyClick() }
        }
        Card {
            key: "player_skills"

            RowColumn {
                cells: page.screen.Skills
                spacing: 9
                delegate: RowLayout {
                    id: skill

                    required property var cell

                    spacing: Theme.gap

                    Body { plain: skill.cell.ChipText.text; Layout.fillWidth: false; Layout.preferredWidth: 104 }
                    Bar { field: skill.cell.Level; tone: skill.cell.ChipText.color }
                    Strong { field: skill.cell.Grade; font.weight: Font.Bold; Layout.fillWidth: false; Layout.preferredWidth: 22 }
                }
            }
        }
        PlayerStatsCard {
            objectName: "SeasonStat"
            block: page.screen.SeasonStats
            hinted: [3, 4]
            onPicked: index => index === 3 ? page.screen.OnSeasonFgClick() : page.screen.OnSeason3FgClick()
        }
        PlayerStatsCard { objectName: "CareerStat"; block: page.screen.CareerStats; hinted: [0, 3]; onPicked: page.screen.OnCareerFgClick() }
        Card {
            visible: page.screen.AwardsContainer.count > 0
            key: "player_awards"
            AwardChips { cells: page.screen.AwardsContainer }
        }
    }

    hasFooter: [screen.TrainingEntry, screen.ExtensionButton, screen.FreeAgentButton, screen.TradeButton].some(button => button.visible)
    footer: [
        PrimaryButton {
            objectName: "Train"
            field: page.screen.TrainingEntry
            glyph: "fitness_center"
            key: "player_train"
            fill: page.screen.ExtensionButton.visible ? Theme.line : Theme.accent
            onClicked: page.screen.OnTrainingClick()
        },
        PrimaryButton { objectName: "Extend"; field: page.screen.ExtensionButton; key: "player_offer_extension"; onClicked: page.screen.OnContractOfferClick() },
        PrimaryButton { objectName: "Sign"; field: page.screen.FreeAgentButton; glyph: "history_edu"; key: "player_offer_contract"; onClicked: page.screen.OnContractOfferClick() },
        PrimaryButton { objectName: "Trade"; field: page.screen.TradeButton; glyph: "swap_horiz"; key: "player_propose_trade"; onClicked: page.screen.OnTradeClick() }
    ]

    overlays: [
        Confetti { anchors.fill: parent; field: page.screen.TrainingParticles },
        CornerMenu {
            view: page.screen.Menu

            MenuRow { objectName: "Training"; field: page.screen.TrainingEntry; glyph: "fitness_center"; key: "player_training"; onClicked: page.screen.OnTrainingClick() }
            MenuRow { objectName: "DefenseTraining"; field: page.screen.DefenseTrainingEntry; glyph: "shield"; key: "training_defense_class"; onClicked: page.screen.OnDefenseTrainingClick() }
            MenuRow { objectName: "Favorite"; field: page.screen.FavoritePlayerEntry; glyph: "favorite"; tone: Theme.gold; onClicked: page.screen.OnFavoritePlayerClick() }
            MenuRow { objectName: "Rename"; field: page.screen.RenameEntry; glyph: "edit"; key: "player_rename"; onClicked: page.screen.OnRenameClick() }
            MenuRow { objectName: "Watch"; field: page.screen.WatchListEntry; glyph: "visibility"; hasChevron: false; onClicked: page.screen.OnAddOrRemoveToWatchList() }
            MenuRow { objectName: "SendDown"; field: page.screen.SendMinorTeamEntry; glyph: "south"; key: "player_send_down"; hasChevron: false; onClicked: page.screen.OnSendMinorTeamClick() }
            MenuRow { objectName: "CallUp"; field: page.screen.RecallMinorTeamEntry; glyph: "north"; key: "player_call_up"; hasChevron: false; onClicked: page.screen.OnRemoveMinorTeamClick() }
            MenuRow { objectName: "Release"; field: page.screen.ReleaseEntry; glyph: "person_remove"; key: "player_release"; tone: Theme.red; onClicked: page.screen.OnRetirePlayerClick() }
            MenuRow { objectName: "Debug"; field: page.screen.DebugEntry; glyph: "bug_report"; key: "player_debug"; tone: Theme.muted; onClicked: page.screen.ShowDebugInfo() }
        },
        PlayerInfoSheet {
            dialog: page.screen.PlayerInfoDialog
            onOfferClicked: page.screen.OnContractOfferClick()
            onTraitsClicked: page.screen.OnTraitsClick()
        },
        PlayerRenameSheet { dialog: page.screen.PlayerRenameDialog },
        BottomSheet {
            view: page.screen.TraitsDialog
            key: "player_traits"

            Hint { key: "player_traits_hint"; Layout.leftMargin: 4 }
            AwardChips { cells: page.screen.TraitsDialog.TraitsContainer; glyph: "psychology"; tone: Theme.blue; Layout.bottomMargin: 12 }
        },
        TrainingSheet { dialog: page.screen.PlayerDefenseTrainingDialog; glyph: "shield"; onConfirmed: page.screen.OnValidateDefenseTrainingClick() },
        ConfirmSheet {
            objectName: "Release"
            view: page.screen.RetirePlayerDialog
            key: "release_player_title"
            message: page.screen.RetirePlayerHint.text
            confirmKey: "player_release"
            onConfirmed: page.screen.OnRetirePlayerValidateClick()
        },
        PopupCard {
            view: page.screen.FavoritePlayerDialog

            IconTile { name: "favorite"; size: 64; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter }
            Title { key: "favorite_player_title"; horizontalAlignment: Text.AlignHCenter }
            Hint { field: page.screen.FavoritePlayerHint; markup: true; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter }

            footer: [
                SecondaryButton { objectName: "FavoriteCancel"; key: "cancel"; Layout.preferredWidth: 1; onClicked: page.screen.OnCloseDialogsClick() },
                PrimaryButton { objectName: "FavoriteConfirm"; key: "favorite_player_confirm"; Layout.preferredWidth: 1; onClicked: page.screen.OnBecomeFavoritePlayerClick() }
            ]
        },
        PopupCard {
            view: page.screen.DebugOverlay
            Paragraph { field: page.screen.DebugText; font.pixelSize: 13 }
        }
    ]
}
