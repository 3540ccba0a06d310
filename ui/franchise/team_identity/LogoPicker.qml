pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a TeamLogoPicker. It goes among a screen's overlays.
Item {
    id: root

    required property var picker

    anchors.fill: parent
    z: picker.depth

    BottomSheet {
        id: sheet
        view: root.picker
        key: "logos_title"
        padding: 12

        RowGrid {
            id: grid
            rows: sheet.visible ? root.picker.Content : null
            Layout.preferredHeight: root.height * 0.68
            delegate: Tappable {
                id: tile

                required property var cell

                objectName: "Logo" + text
                text: cell.LogoName.text
                width: grid.cellWidth
                height: width
                topInset: 4
                bottomInset: 4
                leftInset: 4
                rightInset: 4
                radius: 12
                fill: Theme.card
                onClicked: cell.OnClick()

                Art { anchors.centerIn: parent; field: tile.cell.TeamLogoImage; size: 60; opacity: lock.visible ? 0.5 : 1 }
                Chip {
                    id: lock
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: tile.height - height - 8
                    height: 22
                    field: tile.cell.LockIcon
                    glyph: "lock"
                    tone: Theme.gold
                    color: Theme.background
                }
            }
        }
    }
    PopupCard {
        view: root.picker.UnlockPopup

        Art { field: root.picker.UnlockLogo; size: 112; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 8 }
        Title { key: "logos_unlock_title"; horizontalAlignment: Text.AlignHCenter }
        Hint { field: root.picker.UnlockHint; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter }
        Chip { field: root.picker.PointsLabel; glyph: "bolt"; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter }

        footer: [
            SecondaryButton { objectName: "CancelUnlock"; key: "cancel"; Layout.preferredWidth: 1; onClicked: root.picker.UnlockPopup.Hide() },
            PrimaryButton {
                objectName: "UnlockLogo"
                field: root.picker.UnlockButton
                key: "logos_unlock_button"
                glyph: "lock_open"
                Layout.preferredWidth: 1
                onClicked: root.picker.OnUnlockClick()
            }
        ]
    }
}
