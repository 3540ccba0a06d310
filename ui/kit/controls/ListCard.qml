import QtQuick
import Torvek

// A card whose rows run from edge to edge.
Card {
    padding: 0
    spacing: 0
}
