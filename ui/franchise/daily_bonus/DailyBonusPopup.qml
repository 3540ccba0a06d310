import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a DailyBonusView.
PopupCard {
    id: root

    required property var bonus

    view: bonus

    Item {
        implicitHeight: 172
        Layout.fillWidth: true

        ColumnLayout {
            width: parent.width
            spacing: 2
            opacity: 1 - reward.opacity
            visible: opacity > 0

            Art { sprite: "gfx/bonus/gift"; size: 112; Layout.alignment: Qt.AlignHCenter }
            Title { key: "daily_bonus_title"; horizontalAlignment: Text.AlignHCenter }
            Hint { key: "daily_bonus_hint"; horizontalAlignment: Text.AlignHCenter }
        }
        Tappable {
            id: reward
            objectName: "BonusReward"
            text: root.bonus.RewardLabel.text
            anchors.fill: parent
            radius: Theme.radius
            opacity: root.bonus.BonusLayout.visible ? 1 : 0
            visible: opacity > 0
            onClicked: root.bonus.OnBonusLayoutClick()

            Behavior on opacity { NumberAnimation { duration: Theme.mediumTime } }

            contentItem: ColumnLayout {
                spacing: 2

                Art { field: root.bonus.RewardImage; size: 112; Layout.alignment: Qt.AlignHCenter }
                Overline { key: "daily_bonus_title"; horizontalAlignment: Text.AlignHCenter }
                Title {
                    field: root.bonus.RewardLabel
                    tone: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 13
                    Layout.bottomMargin: 8
                }
            }
        }
    }
    RowColumn {
        cells: root.bonus.DayCells
        columns: 5
        spacing: 6
        delegate: Rectangle {
            id: day

            required property var cell
            readonly property color tone: cell.Legend.visible ? Theme.gold : cell.Claimed.visible ? Theme.green : Theme.muted

            implicitHeight: 72
            radius: 10
            color: cell.Legend.visible || cell.Claimed.visible ? Theme.faded(tone, 0.16) : Theme.card
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            Column {
                anchors.centerIn: parent
                spacing: 3

                Caption { field: day.cell.Day; font.pixelSize: 10; anchors.horizontalCenter: parent.horizontalCenter }
                Icon {
                    name: day.cell.Legend.visible ? "star" : day.cell.Claimed.visible ? "check_circle" : "bolt"
                    size: 22
                    color: day.tone
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Strong { field: day.cell.Points; font.pixelSize: 13; anchors.horizontalCenter: parent.horizontalCenter }
            }
        }
    }
    Strong { field: root.bonus.LegendaryPlayerLabel; horizontalAlignment: Text.AlignHCenter; Layout.topMargin: 6 }
    Caption { field: root.bonus.NextBonusLabel; font.pixelSize: 13; horizontalAlignment: Text.AlignHCenter; Layout.topMargin: -6 }
    Confetti { parent: root; anchors.fill: parent; z: 1; field: root.bonus.BonusLayout }

    footer: ColumnLayout {
        spacing: 8

        SecondaryButton { objectName: "WatchAd"; field: root.bonus.AdsButton; glyph: "smart_display"; glyphTone: Theme.gold; onClicked: root.bonus.OnWatchAdClick() }
        PrimaryButton { objectName: "CloseBonus"; key: "done"; onClicked: root.bonus.Close() }
    }
}
