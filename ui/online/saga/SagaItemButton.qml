import QtQuick
import QtQuick.Layouts
import Torvek

// A saga item on the level's sheet: its icon, its name, how many are held, and a mark once it is set for the game.
Tappable {
    id: root

    property string item
    property LabelField count
    property GroupField particles
    property GroupField active

    text: Tr.of("saga_item_" + item)
    fill: Theme.faded(Theme.text, 0.06)
    outline: active && active.visible ? Theme.gold : "transparent"
    radius: 12
    padding: 10
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Confetti { anchors.fill: parent; field: root.particles }
    contentItem: RowLayout {
        spacing: 8

        Art { sprite: "gfx/saga/items/" + root.item; size: 36 }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true

            Strong { plain: root.text; font.pixelSize: 13 }
            Caption { plain: root.active && root.active.visible ? Tr.of("saga_item_ready") : Tr.of("saga_item_held").replace("{0}", root.count.text) }
        }
    }
}
