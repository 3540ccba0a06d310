import QtQuick
import QtQuick.Layouts
import Torvek

// The inside of a sheet or a popup: a title, a body that scrolls when it must, and buttons that stay in view.
Rectangle {
    id: root

    property alias content: body.content
    property alias footer: footerRow.data
    property alias behind: backdrop.data
    property alias spacing: body.spacing
    property alias padding: body.padding
    property string title
    property int topPadding: 20
    property int hiddenFoot: 0  // the part of a sheet that hangs below the window's edge

    implicitHeight: topPadding + column.implicitHeight + hiddenFoot
    radius: 20
    color: Theme.sheet

    MouseArea { anchors.fill: parent }
    Item { id: backdrop; anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: root.topPadding
        anchors.bottomMargin: root.hiddenFoot
        spacing: 0

        Heading {
            visible: root.title !== ""
            plain: root.title
            wrapMode: Text.Wrap
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 10
        }
        ScrollColumn { id: body; spacing: 10 }
        RowLayout {
            id: footerRow
            visible: children.length > 0
            spacing: 8
            Layout.fillHeight: false
            Layout.margins: Theme.margin
            Layout.topMargin: 4
        }
    }
}
