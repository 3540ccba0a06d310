import QtQuick
import Torvek

// The title of a screen.
Body {
    font.pixelSize: 20
    font.weight: Font.Bold
}
