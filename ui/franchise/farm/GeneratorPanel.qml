import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a GeneratorCard. Its button is named "Build<objectName>".
Card {
    id: root

    required property var generator
    property string nameKey
    property string sprite
    property color tone

    signal build

    spacing: 10
    padding: 14

    RowLayout {
        spacing: Theme.gap

        Art { sprite: root.sprite; size: 56 }
        ColumnLayout {
            spacing: 3

            RowLayout {
                Heading { key: root.nameKey }
                Chip { field: root.generator.Level; tone: root.tone; textSize: 12; implicitHeight: 22 }
            }
            Caption { field: root.generator.Income }
            Bar { field: root.generator.LevelBar; tone: root.tone; Layout.topMargin: 3 }
        }
    }
    Hint { field: root.generator.Hint }
    PrimaryButton {
        objectName: "Build" + root.objectName
        field: root.generator.BuildButton
        glyph: "arrow_upward"
        fill: root.generator.Affordable.visible ? Theme.accent : Theme.line
        tone: root.generator.Affordable.visible ? Theme.textOn(fill) : Theme.muted
        implicitHeight: Theme.tapSize
        onClicked: root.build()
    }
    Confetti { parent: root; anchors.fill: parent; field: root.generator.BuildButtonParticles }
}
