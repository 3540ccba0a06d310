import QtQuick
import Torvek

// The money that the stadium has to spend.
Chip {
    objectName: "Budget"
    glyph: "payments"
    tone: Theme.green
    textSize: 15
    implicitHeight: 34
    radius: 10
}
