import QtQuick
import QtQuick.Layouts
import Torvek

// Asks before something is done. The buttons are named after the sheet: "<objectName>Confirm", "<objectName>Cancel".
BottomSheet {
    id: root

    property string messageKey
    property string message: Tr.of(messageKey)
    property string confirmKey

    signal confirmed

    Hint { plain: root.message; markup: true; font.pixelSize: 14; Layout.leftMargin: 4 }

    footer: [
        SecondaryButton { objectName: root.objectName + "Cancel"; key: "cancel"; Layout.preferredWidth: 1; onClicked: root.view.Hide() },
        PrimaryButton {
            objectName: root.objectName + "Confirm"
            key: root.confirmKey
            Layout.preferredWidth: 1
            onClicked: { root.view.Hide(); root.confirmed() }
        }
    ]
}
