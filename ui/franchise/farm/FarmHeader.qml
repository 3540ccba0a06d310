import QtQuick
import QtQuick.Layouts
import Torvek

// The farm team's logo and name, over a line that says what the screen is for.
RowLayout {
    id: root

    required property var farm
    property string key

    spacing: Theme.gap
    Layout.fillHeight: false
    Layout.margins: Theme.margin
    Layout.topMargin: 8

    Art { field: root.farm.TeamHeaderLogo; size: 64 }
    ColumnLayout {
        spacing: 2

        Title { field: root.farm.TeamName }
        Body { key: root.key; tone: Theme.faded(Theme.text, 0.75); font.pixelSize: 13 }
    }
}
