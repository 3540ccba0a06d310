import QtQuick
import QtQuick.Layouts
import Torvek

// A number, right-aligned. With a `column` width it lines up under a ColumnHead of the same width.
Body {
    property int column: -1

    font.weight: Font.DemiBold
    horizontalAlignment: Text.AlignRight
    Layout.fillWidth: false
    Layout.preferredWidth: column
}
