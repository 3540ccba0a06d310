import QtQuick
import QtQuick.Layouts
import Torvek

PrimaryButton {
    fill: "transparent"
    tone: Theme.accent
    implicitHeight: Theme.tapSize
    Layout.fillWidth: false
}
