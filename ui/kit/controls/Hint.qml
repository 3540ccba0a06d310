import QtQuick
import Torvek

// Quiet text that wraps.
Paragraph {
    tone: Theme.muted
    font.pixelSize: 13
}
