import QtQuick
import QtQuick.Layouts
import Torvek

// A value between a minus and a plus button, which repeat while held.
RowLayout {
    id: root

    property LabelField field

    signal less
    signal more

    spacing: 4

    IconButton { objectName: root.objectName + "Less"; glyph: "remove"; key: "kit_less"; fill: Theme.line; autoRepeat: true; onClicked: root.less() }
    Heading { field: root.field; horizontalAlignment: Text.AlignHCenter; Layout.minimumWidth: 72 }
    IconButton { objectName: root.objectName + "More"; glyph: "add"; key: "kit_more"; fill: Theme.line; autoRepeat: true; onClicked: root.more() }
}
