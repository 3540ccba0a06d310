import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "mp_franchise"

    ScrollColumn {
        spacing: 14

        Card {
            // The franchises' logos show once browsing has begun.
            RowLayout {
                visible: page.screen.Arrows.visible
                spacing: 4
                Layout.topMargin: 8

                IconButton { objectName: "PreviousFranchise"; field: page.screen.Arrows; glyph: "chevron_left"; key: "mp_franchise_previous"; onClicked: page.screen.OnPreviousFranchiseClick() }
                Item {
                    implicitHeight: 160
                    Layout.fillWidth: true

                    Art { anchors.centerIn: parent; field: page.screen.SelectionImage; size: 150 }
                }
                IconButton { objectName: "NextFranchise"; field: page.screen.Arrows; glyph: "chevron_right"; key: "mp_franchise_next"; onClicked: page.screen.OnNextFranchiseClick() }
            }
            Title {
                id: title

                objectName: "FranchiseTitle"
                field: page.screen.PageTitle
                visible: page.screen.PageTitle.visible
                tone: page.screen.PageTitle.hasColor ? Theme.legible(page.screen.PageTitle.color) : Theme.text
                horizontalAlignment: Text.AlignHCenter

                Behavior on tone { ColorAnimation { duration: 250 } }
                Connections {
                    target: page.screen.PageTitle
                    function onPlayed() { fade.restart() }
                }
                NumberAnimation { id: fade; target: title; property: "opacity"; from: 0.2; to: 1; duration: 250 }
            }
            Hint { field: page.screen.PageText; visible: page.screen.PageText.visible; horizontalAlignment: Text.AlignHCenter; Layout.bottomMargin: 4 }
        }
        PrimaryButton {
            objectName: "JoinFranchise"
            field: page.screen.ValidateButton
            fill: page.screen.ValidateButton.hasColor ? page.screen.ValidateButton.color : Theme.accent
            onClicked: page.screen.OnStartSelectionClick()

            Behavior on fill { ColorAnimation { duration: 250 } }
        }
    }

    overlays: [
        PopupCard {
            view: page.screen.PrivatePanel
            key: "mp_franchise_code_title"

            Hint { key: "mp_franchise_code_text" }
            TextBox { objectName: "FranchiseCode"; field: page.screen.PrivatePanel.Code; key: "mp_franchise_code_placeholder"; glyph: "key" }

            footer: [
                SecondaryButton { objectName: "CancelCode"; key: "mp_franchise_code_cancel"; Layout.preferredWidth: 1; onClicked: page.screen.HidePrivateFranchiseLayout() },
                PrimaryButton { objectName: "ValidateCode"; key: "mp_franchise_code_validate"; Layout.preferredWidth: 1; onClicked: page.screen.OnValidatePrivateCodeClick() }
            ]
        },
        MpLoadingCover { cover: page.screen.LoadingLayout }
    ]
}
