import QtQuick
import Torvek

// The small capitals over a section or a column.
Body {
    tone: Theme.muted
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: 0.7
    font.capitalization: Font.AllUppercase
}
