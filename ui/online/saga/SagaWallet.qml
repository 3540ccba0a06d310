import QtQuick
import QtQuick.Layouts
import Torvek

// The saga energy and the tokens, side by side.
RowLayout {
    id: root

    property LabelField energy
    property LabelField tokens

    spacing: 8
    Layout.fillWidth: true

    Card {
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        RowLayout {
            spacing: 8
            Icon { name: "bolt"; size: 22; color: Theme.gold }
            Strong { objectName: "SagaEnergy"; field: root.energy }
        }
    }
    Card {
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        RowLayout {
            spacing: 8
            Art { sprite: "gfx/saga/token"; size: 24 }
            Strong { objectName: "SagaTokens"; field: root.tokens; Layout.fillWidth: false }
            Caption { key: "saga_tokens" }
        }
    }
}
