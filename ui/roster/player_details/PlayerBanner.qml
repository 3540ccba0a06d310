import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a PlayerCard in one line, at the head of a screen about that player. Its children stand on the right.
RowLayout {
    id: root

    required property var card

    spacing: 14
    Layout.fillHeight: false
    Layout.margins: Theme.margin
    Layout.topMargin: 0

    Jersey { size: 84; tone: root.card.color; name: root.card.PlayerName.text; number: root.card.JerseyNumber.text }
    ColumnLayout {
        spacing: 3
        Title { field: root.card.PlayerName }
        Body { field: root.card.PlayerTitle; tone: Theme.faded(Theme.text, 0.75); font.pixelSize: 13 }
        StarRow { field: root.card.TrainingStars; size: 16 }
    }
}
