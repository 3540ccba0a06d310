import QtQuick
import QtQuick.Layouts
import Torvek

// A setting that is on or off. `switched` comes from the user only.
ListRow {
    id: root

    readonly property ToggleField toggleField: field as ToggleField
    property string key
    property string hintKey

    signal switched

    text: Tr.of(key)
    onClicked: { toggleField.flip(); switched() }
    Accessible.role: Accessible.CheckBox
    Accessible.checked: toggleField.isOn

    ColumnLayout {
        spacing: 2
        Paragraph { plain: root.text; font.weight: Font.DemiBold }
        Hint { visible: plain !== ""; key: root.hintKey; font.pixelSize: 12 }
    }
    Rectangle {
        implicitWidth: 46
        implicitHeight: 28
        radius: 14
        color: root.toggleField.isOn ? Theme.accent : Theme.line

        Rectangle {
            x: root.toggleField.isOn ? 21 : 3
            y: 3
            width: 22
            height: 22
            radius: 11
            color: root.toggleField.isOn ? Theme.textOn(Theme.accent) : Theme.muted
            Behavior on x { NumberAnimation { duration: Theme.shortTime } }
        }
    }
}
