import QtQuick
import Torvek

// The quiet second line.
Body {
    tone: Theme.muted
    font.pixelSize: 12
}
