import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a SagaResultPanel.
PopupCard {
    id: root

    required property var panel

    view: panel

    Confetti { parent: root; anchors.fill: parent; field: root.panel.VictoryParticles }
    Art { field: root.panel.MapLogo; size: 96; Layout.alignment: Qt.AlignHCenter }
    Title { objectName: "ResultTitle"; field: root.panel.Title; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 24 }
    Hint { objectName: "ResultText"; field: root.panel.Text; horizontalAlignment: Text.AlignHCenter }
    SagaStars { objectName: "ResultStars"; field: root.panel.Stars; size: 34; Layout.alignment: Qt.AlignHCenter }
    RowLayout {
        visible: root.panel.MoneyLayout.visible
        spacing: 8
        Layout.alignment: Qt.AlignHCenter

        Art { sprite: "gfx/saga/token"; size: 32 }
        Heading { objectName: "ResultReward"; field: root.panel.RewardText; tone: Theme.gold; Layout.fillWidth: false }
    }
    RowLayout {
        visible: root.panel.ItemLayout.visible
        spacing: 8
        Layout.alignment: Qt.AlignHCenter

        Art { field: root.panel.ItemIcon; size: 32 }
        Strong { objectName: "ResultItem"; field: root.panel.ItemName; Layout.fillWidth: false }
    }

    footer: PrimaryButton { objectName: "CloseResult"; key: "saga_result_continue"; onClicked: root.panel.OnCloseClick() }
}
