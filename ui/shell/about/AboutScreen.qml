import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "about_title"

    ScrollColumn {
        Art { sprite: "gfx/app_icon"; size: 104; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 32 }
        ColumnLayout {
            spacing: 4
            Layout.bottomMargin: 20

            Title { key: "app_name"; font.pixelSize: 28; horizontalAlignment: Text.AlignHCenter }
            Body { key: "main_menu_tagline"; horizontalAlignment: Text.AlignHCenter }
            Caption { field: page.screen.VersionLabel; horizontalAlignment: Text.AlignHCenter }
        }
        Card {
            Hint { key: "about_text"; font.pixelSize: 14; lineHeight: 1.25 }
        }
        ListCard {
            visible: page.screen.WhatsNewButton.visible || page.screen.LegalLinks.visible

            MenuRow { objectName: "WhatsNew"; field: page.screen.WhatsNewButton; glyph: "new_releases"; key: "about_whats_new"; onClicked: page.screen.OnWhatsNewClick() }
            MenuRow { objectName: "Privacy"; field: page.screen.LegalLinks; glyph: "privacy_tip"; key: "privacy_policy"; onClicked: page.screen.OnPrivacyPolicyClick() }
            MenuRow { objectName: "Terms"; field: page.screen.LegalLinks; glyph: "gavel"; key: "privacy_terms"; onClicked: page.screen.OnTermsClick() }
        }
    }
}
