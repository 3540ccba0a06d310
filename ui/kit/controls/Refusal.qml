import QtQuick
import Torvek

// Why the last tap was refused, in the sheet beside the fields that it names, where no toast can cover them.
Paragraph {
    tone: Theme.red
    font.pixelSize: 13
    font.weight: Font.Medium
}
