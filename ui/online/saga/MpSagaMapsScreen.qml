import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    readonly property color tint: page.screen.MapCard.hasColor ? page.screen.MapCard.color : Theme.accent

    key: "saga_title"
    color: page.screen.Background.hasColor ? page.screen.Background.color : Theme.background
    actions: IconButton { objectName: "SagaShop"; glyph: "storefront"; key: "saga_store_title"; onClicked: page.screen.OnShopClick() }

    Behavior on color { ColorAnimation { duration: 250 } }

    ScrollColumn {
        spacing: 12

        SagaWallet { energy: page.screen.EnergyLabel; tokens: page.screen.TokenLabel }

        Card {
            behind: Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.faded(page.tint, 0.55) }
                    GradientStop { position: 1; color: Theme.card }
                }
                Behavior on gradient { enabled: false }
            }

            RowLayout {
                spacing: 4
                IconButton { objectName: "PreviousMap"; glyph: "chevron_left"; key: "saga_previous_map"; onClicked: page.screen.OnPreviousClick() }
                Item {
                    implicitHeight: 150
                    Layout.fillWidth: true
                    Art { anchors.centerIn: parent; field: page.screen.MapLogo; size: 150 }
                    Icon { visible: page.screen.LockIcon.visible; anchors.right: parent.right; anchors.top: parent.top; name: "lock"; size: 28; color: Theme.text }
                }
                IconButton { objectName: "NextMap"; glyph: "chevron_right"; key: "saga_next_map"; onClicked: page.screen.OnNextClick() }
            }
            Title { objectName: "MapName"; field: page.screen.MapName; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 22 }
            Hint { field: page.screen.MapSubtitle; horizontalAlignment: Text.AlignHCenter }
            RowLayout {
                spacing: 6
                Spacer {}
                Icon { name: "star"; size: 20; color: Theme.gold }
                Strong { objectName: "MapStars"; field: page.screen.StarsLabel; Layout.fillWidth: false }
                Spacer {}
            }
            Caption { field: page.screen.PageLabel; horizontalAlignment: Text.AlignHCenter }
        }

        PrimaryButton { objectName: "JoinMap"; field: page.screen.JoinButton; glyph: "map"; fill: page.tint; onClicked: page.screen.OnJoinClick() }
        SecondaryButton { objectName: "OpenSagaShop"; key: "saga_store_title"; glyph: "storefront"; onClicked: page.screen.OnShopClick() }
    }
}
