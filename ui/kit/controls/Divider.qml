import QtQuick
import QtQuick.Layouts
import Torvek

Rectangle {
    implicitHeight: 1
    color: Theme.line
    Layout.fillWidth: true
}
