import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "newsletter_title"

    ScrollColumn {
        IconTile { name: "mark_email_unread"; size: 88; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 32; Layout.bottomMargin: 8 }
        Title { key: "newsletter_heading"; font.pixelSize: 22; horizontalAlignment: Text.AlignHCenter }
        Hint { key: "newsletter_text"; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter; Layout.leftMargin: 20; Layout.rightMargin: 20 }
        Card {
            Layout.topMargin: 16

            TextBox {
                objectName: "Email"
                field: page.screen.EmailField
                glyph: "alternate_email"
                key: "newsletter_email"
                maximumLength: 254
                inputMethodHints: Qt.ImhEmailCharactersOnly
                onAccepted: page.screen.OnValidateClick()
            }
            PrimaryButton { objectName: "SignUp"; field: page.screen.ValidateButton; key: "newsletter_sign_up"; onClicked: page.screen.OnValidateClick() }
            Hint { key: "newsletter_privacy"; font.pixelSize: 12; horizontalAlignment: Text.AlignHCenter }
        }
    }

    overlays: LoadingCover { view: page.screen.LoadingLayout }
}
