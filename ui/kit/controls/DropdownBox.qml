import QtQuick
import QtQuick.Layouts
import Torvek

// A choice that unfolds its options in place. `picked` comes from the user only.
ColumnLayout {
    id: root

    property DropdownField field
    property var keys: []
    property string title
    property bool isOpen: false
    readonly property var titles: keys.length > 0 ? keys.map(key => Tr.of(key)) : field.options

    signal picked(int index)

    visible: field.visible
    spacing: 4
    Layout.fillWidth: true

    ListRow {
        id: box
        objectName: root.objectName + "Box"
        text: root.titles[root.field.value] ?? root.title
        fill: Theme.background
        radius: 12
        implicitHeight: 48
        hasLine: false
        onClicked: root.isOpen = !root.isOpen

        Body { plain: box.text; font.pixelSize: 15 }
        Icon { name: root.isOpen ? "expand_less" : "expand_more"; color: Theme.muted }
    }
    ChoiceChips {
        visible: root.isOpen
        field: root.field
        titles: root.titles
        prefix: root.objectName
        onPicked: index => { root.picked(index); root.isOpen = false }
    }
}
