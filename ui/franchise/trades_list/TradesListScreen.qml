import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "trade_offers"

    ScrollColumn {
        RowColumn {
            cells: page.screen.Content
            spacing: Theme.gap
            delegate: Card {
                id: offer

                required property var cell
                required property int index

                RowLayout {
                    spacing: Theme.gap
                    Art { field: offer.cell.TeamLogo; size: 48 }
                    Heading { field: offer.cell.OfferPlayer }
                }
                Paragraph { field: offer.cell.OfferDetails; markup: true }
                RowLayout {
                    spacing: 8
                    SecondaryButton { objectName: "RefuseOffer" + offer.index; key: "trade_offer_refuse"; Layout.preferredWidth: 1; onClicked: offer.cell.OnRefuseClick() }
                    PrimaryButton { objectName: "SeeOffer" + offer.index; key: "trade_offer_see"; Layout.preferredWidth: 1; onClicked: offer.cell.OnClick() }
                }
            }
        }
        SwitchRow {
            objectName: "Notifications"
            field: page.screen.TradeNotifications
            key: "trade_notifications"
            fill: Theme.card
            hasLine: false
            onSwitched: page.screen.OnNotificationClick()
        }
    }
}
