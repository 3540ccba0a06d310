import QtQuick
import QtQuick.Layouts
import Torvek

// The label over a column of Figures.
Overline {
    property int column: -1

    horizontalAlignment: Text.AlignRight
    Layout.fillWidth: false
    Layout.preferredWidth: column
}
