import QtQuick
import QtQuick.Templates as T
import Torvek

// Base of everything that can be tapped. Give it an objectName, and a `text` or an Accessible.name.
T.AbstractButton {
    id: root

    property GroupField field
    property color fill: "transparent"
    property color outline: "transparent"
    property int radius: 0

    implicitWidth: Math.max(Theme.tapSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.tapSize, implicitContentHeight + topPadding + bottomPadding)
    visible: !field || field.visible
    enabled: !field || field.enabled
    opacity: (field ? field.opacity : 1) * (enabled ? 1 : 0.45)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: root.radius
        color: Qt.tint(root.fill, Theme.faded(Theme.text, root.down ? 0.12 : root.hovered ? 0.05 : 0))
        border.color: root.visualFocus ? Theme.text : root.outline
        border.width: border.color.a > 0 ? 2 : 0
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
