import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a BattlePassCell: the reward, the experience it needs, and a claim button, a tick or a lock.
Rectangle {
    id: root

    required property var step

    implicitHeight: row.implicitHeight + 2 * 12
    radius: Theme.radius
    color: step.Background.hasColor ? step.Background.color : Theme.card
    border.color: root.step.ClaimButton.visible ? Theme.gold : Theme.line
    border.width: 1
    opacity: step.Background.opacity
    Layout.fillWidth: true

    Confetti { anchors.fill: parent; field: root.step.ClaimParticles }
    RowLayout {
        id: row

        x: 12
        width: parent.width - 2 * x
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Art { field: root.step.RewardIcon; size: 44 }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Strong { field: root.step.RewardLabel; font.pixelSize: 16 }
            Caption { field: root.step.RewardDetail }
        }
        Caption { field: root.step.Threshold; Layout.fillWidth: false; horizontalAlignment: Text.AlignRight }
        PrimaryButton {
            objectName: root.objectName + "Claim"
            field: root.step.ClaimButton
            key: "battle_pass_claim"
            fill: Theme.gold
            implicitHeight: 44
            Layout.fillWidth: false
            onClicked: root.step.OnClick()
        }
        Icon { visible: root.step.UnlockedIcon.visible; name: "check_circle"; size: 26; color: Theme.green }
        Icon { visible: root.step.LockIcon.visible; name: "lock"; size: 22; color: Theme.muted }
    }
}
