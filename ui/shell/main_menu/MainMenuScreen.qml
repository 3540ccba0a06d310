import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    hasTitleBar: false
    behind: Skyline { width: parent.width; height: parent.height * 0.68; sprite: "gfx/cities/city_montreal"; veil: 0 }

    Item { Layout.fillHeight: true }
    ColumnLayout {
        spacing: 10
        Layout.fillHeight: false
        Layout.maximumWidth: 420
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 28
        Layout.bottomMargin: 48

        Art { sprite: "gfx/app_icon"; size: 112; Layout.alignment: Qt.AlignHCenter }
        Title {
            key: "app_name"
            font.pixelSize: 46
            font.weight: Font.Black
            font.letterSpacing: 3
            font.capitalization: Font.AllUppercase
            horizontalAlignment: Text.AlignHCenter
        }
        Hint { key: "main_menu_tagline"; font.pixelSize: 15; horizontalAlignment: Text.AlignHCenter; Layout.bottomMargin: 56 }
        Hint {
            objectName: "UnwritableNotice"
            visible: page.screen.UnwritableNotice.visible
            key: "main_menu_unwritable"
            tone: Theme.orange
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            Layout.bottomMargin: 12
        }

        Hint {
            objectName: "GoneNotice"
            field: page.screen.GoneNotice
            // A path breaks only after its slashes, not at its hyphens nor after its first slash, so that its names read whole.
            text: plain.replace(/-/g, "-\u2060").replace(/(^|\s)\//g, "$1/\u2060").replace(/(\S)\//g, "$1/\u200B")
            tone: Theme.orange
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            Layout.bottomMargin: 12
        }

        PrimaryButton {
            id: continueButton
            objectName: "Continue"
            field: page.screen.ContinueButton
            key: "main_menu_continue"
            onClicked: page.screen.OnContinueClick()
        }
        PrimaryButton {
            objectName: "NewGame"
            field: page.screen.NewGameButton
            key: "main_menu_new_game"
            fill: continueButton.visible ? Theme.line : Theme.accent
            onClicked: page.screen.OnNewGameClick()
        }
        SecondaryButton { objectName: "LoadGame"; key: "main_menu_load_game"; onClicked: page.screen.OnLoadGameClick() }
    }

    overlays: PopupCard {
        view: page.screen.PrivacyPopup
        key: "privacy_title"

        Hint { key: "privacy_text"; font.pixelSize: 14; Layout.leftMargin: 4 }
        RowLayout {
            visible: page.screen.PageLinks.visible

            TextButton { objectName: "Terms"; key: "privacy_terms"; onClicked: page.screen.OnTermsClick() }
            TextButton { objectName: "Privacy"; key: "privacy_policy"; onClicked: page.screen.OnPrivacyPolicyClick() }
        }
        SwitchRow {
            objectName: "AcceptTerms"
            field: page.screen.PrivacyToggle
            key: "privacy_accept"
            fill: Theme.card
            hasLine: false
            onSwitched: page.screen.OnTermsSwitched()
        }

        footer: PrimaryButton { objectName: "ConfirmTerms"; key: "privacy_confirm"; onClicked: page.screen.OnValidateTermsClick() }
    }
}
