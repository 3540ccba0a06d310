pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "stadium_title"
    behind: StadiumArena { width: parent.width; height: 230; radius: 0; office: page.screen; arena: page.screen.Arena }
    actions: [
        IconButton { objectName: "Rename"; glyph: "edit"; key: "stadium_rename"; onClicked: page.screen.StadiumRenameDialog.Show() },
        IconButton { objectName: "Report"; glyph: "leaderboard"; key: "stadium_report_title"; onClicked: page.screen.OnReportClick() }
    ]

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false
        Layout.margins: Theme.margin
        Layout.topMargin: 180
        Layout.bottomMargin: 10

        ColumnLayout {
            spacing: 2

            Title { field: page.screen.StadiumName }
            StarRow { field: page.screen.LevelStars; size: 16 }
        }
        StadiumBudget { field: page.screen.MoneyCellLabel }
    }

    ScrollColumn {
        Card {
            key: "stadium_last_game"
            spacing: 8

            Heading { field: page.screen.LastGameResult }
            Bar { field: page.screen.SeatsTaken }
            RowLayout {
                Hint { field: page.screen.AttendanceLabel }
                Figure { objectName: "Takings"; field: page.screen.LastGameMoneyLabel; tone: Theme.green; font.pixelSize: 13 }
            }
        }
        Card {
            spacing: 10

            RowLayout {
                Overline { key: "stadium_shops_title" }
                Figure { field: page.screen.ShopSubtitle; font.pixelSize: 12 }
            }
            Flow {
                id: spots

                readonly property int across: width > 600 ? 20 : 10

                spacing: 4
                Layout.fillWidth: true

                Repeater {
                    model: page.screen.ShopSpots

                    Art {
                        required property var cell

                        field: cell
                        size: Math.max(16, Math.floor((spots.width + spots.spacing) / spots.across) - spots.spacing)
                    }
                }
            }
            Hint { field: page.screen.ShopHint }
            RowLayout {
                spacing: 8

                PrimaryButton { objectName: "AddShop"; glyph: "add_business"; key: "stadium_new_shop"; Layout.preferredWidth: 1; onClicked: page.screen.OnAddShopClick() }
                SecondaryButton { objectName: "AddDecoration"; glyph: "park"; key: "stadium_decorate"; Layout.preferredWidth: 1; onClicked: page.screen.OnAddDecorationClick() }
            }
            SecondaryButton {
                objectName: "UnlockSpot"
                field: page.screen.UnlockSpotButton
                glyph: "lock_open"
                key: "stadium_unlock_shop_spot"
                Layout.topMargin: -2
                onClicked: page.screen.OnUnlockShopSpotClick()
            }
        }
        Card {
            RowLayout {
                spacing: Theme.gap

                Art { field: page.screen.EventImage; size: 48 }
                ColumnLayout {
                    spacing: 3

                    Overline { key: "stadium_events_title" }
                    Hint { field: page.screen.EventsHint; tone: page.screen.AddEventButton.enabled ? Theme.muted : Theme.text }
                }
                SecondaryButton {
                    objectName: "AddEvent"
                    field: page.screen.AddEventButton
                    key: enabled ? "stadium_book" : "stadium_booked"
                    opacity: field.opacity
                    tone: enabled ? Theme.text : Theme.green
                    Layout.fillWidth: false
                    Layout.minimumWidth: 88
                    onClicked: page.screen.OnAddEventClick()
                }
            }
        }
        Card {
            RowLayout {
                spacing: Theme.gap

                Chip { field: page.screen.CurrentBonusValue; tone: Theme.gold; textSize: 17; radius: 12; implicitWidth: 48; implicitHeight: 48 }
                ColumnLayout {
                    spacing: 3

                    Overline { key: "stadium_bonus_title" }
                    Hint { key: "stadium_bonus_hint" }
                }
                SecondaryButton {
                    objectName: "Upgrade"
                    field: page.screen.UpgradeButton
                    key: "stadium_upgrade"
                    Layout.fillWidth: false
                    Layout.minimumWidth: 88
                    onClicked: page.screen.OnUpgradeClick()
                }
            }
        }
    }

    overlays: [
        Confetti { anchors.fill: parent; field: page.screen.Arena },
        BottomSheet {
            view: page.screen.UpgradeDialog
            key: "stadium_upgrade_title"

            StadiumArena { office: page.screen; arena: page.screen.UpgradedArena; fadeTo: Theme.sheet }
            Hint { key: "stadium_upgrade_hint"; font.pixelSize: 14 }
            RowLayout {
                spacing: 8

                Icon { name: "warning"; size: 20; color: Theme.orange }
                Hint { key: "stadium_upgrade_warning"; tone: Theme.orange }
            }
            StatRow { field: page.screen.MoneyCellLabel; key: "stadium_budget" }

            footer: PrimaryButton { objectName: "ConfirmUpgrade"; field: page.screen.UpgradeValidateButton; onClicked: page.screen.OnValidateUpgradeClick() }
        },
        BottomSheet {
            view: page.screen.UnlockSpotSheet
            key: "stadium_unlock_shop_spot"

            Hint { field: page.screen.UnlockSpotHint; markup: true; font.pixelSize: 14; Layout.leftMargin: 4 }
            StatRow { field: page.screen.MoneyCellLabel; key: "stadium_budget"; Layout.leftMargin: 4 }

            footer: PrimaryButton {
                objectName: "ConfirmSpot"
                field: page.screen.UnlockSpotValidateButton
                key: "stadium_unlock_shop_spot_button"
                onClicked: page.screen.OnValidateUnlockShopSpotClick()
            }
        },
        BottomSheet {
            view: page.screen.StadiumRenameDialog
            title: page.screen.StadiumRenameDialog.DialogTitle.text

            Hint { key: "stadium_rename_hint"; Layout.leftMargin: 4 }
            TextBox { objectName: "NewName"; field: page.screen.StadiumRenameDialog.NameInput; glyph: "stadium"; key: "stadium_rename"; maximumLength: 48 }
            Refusal { objectName: "StadiumRefusal"; field: page.screen.StadiumRenameDialog.Refusal; Layout.leftMargin: 4 }

            footer: PrimaryButton { objectName: "SaveName"; key: "stadium_rename"; onClicked: page.screen.StadiumRenameDialog.OnValidateClick() }
        }
    ]
}
