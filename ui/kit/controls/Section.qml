import QtQuick
import QtQuick.Layouts
import Torvek

// A column of things that a `field` shows or hides together.
ColumnLayout {
    property GroupField field

    visible: !field || field.visible
    enabled: !field || field.enabled
    opacity: field ? field.opacity : 1
    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: false
}
