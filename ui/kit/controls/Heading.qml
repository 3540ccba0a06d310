import QtQuick
import Torvek

// The title of a card or a sheet.
Body {
    font.pixelSize: 17
    font.weight: Font.Bold
}
