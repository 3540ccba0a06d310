import QtQuick
import Torvek

ScreenPage {
    id: page

    key: "saga_store_title"

    ScrollColumn {
        spacing: 12

        SagaWallet { energy: page.screen.EnergyLabel; tokens: page.screen.TokenLabel }
        Hint { key: "saga_store_hint" }
        EmptyState { visible: page.screen.Items.count === 0; glyph: "storefront"; key: "saga_store_empty" }
        Repeater {
            model: page.screen.Items

            SagaStoreRow {
                required property int index

                objectName: "ShopItem" + index
            }
        }
    }

    overlays: Confetti { anchors.fill: parent; field: page.screen.PurchaseParticles }
}
