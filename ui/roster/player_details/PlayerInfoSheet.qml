import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a PlayerInfoDialog.
BottomSheet {
    id: root

    required property var dialog

    signal offerClicked
    signal traitsClicked

    component Terms: RowLayout {
        id: terms

        property string glyph
        property color tone: Theme.accent
        property LabelField money
        property LabelField duration

        spacing: Theme.gap

        IconTile { name: terms.glyph; tone: terms.tone }
        ColumnLayout {
            spacing: 2
            Heading { field: terms.money }
            Hint { field: terms.duration }
        }
    }

    view: dialog

    ColumnLayout {
        spacing: 2
        Layout.leftMargin: 4
        Title { field: root.dialog.PlayerName }
        Body { field: root.dialog.PlayerAge; tone: Theme.muted }
    }
    Card {
        key: "player_contract"
        Terms { glyph: "history_edu"; money: root.dialog.ContractMoney; duration: root.dialog.ContractDuration }
    }
    Card {
        field: root.dialog.ExtensionLayout
        key: "player_signed_extension"
        Terms { glyph: "event_available"; tone: Theme.green; money: root.dialog.ExtensionMoney; duration: root.dialog.ExtensionDuration }
    }
    SecondaryButton { objectName: "Traits"; field: root.dialog.TraitsButton; glyph: "psychology"; key: "player_traits"; onClicked: root.traitsClicked() }
    PrimaryButton { objectName: "OfferContract"; field: root.dialog.OfferContractButton; key: "player_offer_extension"; onClicked: root.offerClicked() }
}
