import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a BoxscoreCell, under a BoxscoreHead.
ListRow {
    id: root

    required property var cell
    required property int index
    property bool showsStamina: true
    property bool isDimmed: false

    field: cell
    text: cell.PlayerName.text
    fill: cell.CellBackground.hasColor ? cell.CellBackground.color : "transparent"
    radius: 0
    spacing: 0
    implicitHeight: 52
    onClicked: cell.OnClick()

    Badge { field: root.cell.PlayerJersey; size: 30; tone: root.isDimmed ? Theme.muted : Theme.text; Layout.rightMargin: 10 }
    ColumnLayout {
        spacing: 5

        Body {
            field: root.cell.PlayerName
            tone: root.isDimmed ? Theme.muted : Theme.text
            font.weight: root.cell.IsPlaying.isOn ? Font.Bold : Font.Normal
        }
        Bar { field: root.cell.PlayerStamina; visible: root.showsStamina; opacity: root.isDimmed ? 0.5 : 1; implicitHeight: 4; Layout.maximumWidth: 80 }
    }
    Figure { field: root.cell.PlayerPoints; column: 34; tone: root.isDimmed ? Theme.muted : Theme.text; font.weight: Font.Bold }
    Figure { field: root.cell.PlayerRebounds; column: 38; tone: root.isDimmed ? Theme.muted : Theme.text; font.weight: Font.Normal }
    Figure { field: root.cell.PlayerAssists; column: 38; tone: root.isDimmed ? Theme.muted : Theme.text; font.weight: Font.Normal }
    Figure { field: root.cell.PlayerFg; column: 52; tone: root.isDimmed ? Theme.muted : Theme.text; font.weight: Font.Normal }
}
