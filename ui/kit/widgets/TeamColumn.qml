import QtQuick
import QtQuick.Layouts
import Torvek

// One side of a match-up: logo, name and a detail, centred. Two in a RowLayout share the width evenly; a long name
// takes the lines it needs.
Tappable {
    id: root

    property PictureField logo
    property LabelField name
    property LabelField detail
    property int logoSize: 64

    text: name.text
    radius: 12
    topPadding: 4
    bottomPadding: 4
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop

    contentItem: ColumnLayout {
        spacing: 2

        Art { field: root.logo; size: root.logoSize; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 4 }
        ClubName { field: root.name; horizontalAlignment: Text.AlignHCenter }
        Caption { field: root.detail; visible: plain !== ""; horizontalAlignment: Text.AlignHCenter }
    }
}
