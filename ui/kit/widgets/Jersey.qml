import QtQuick
import QtQuick.Shapes
import Torvek

// The back of a jersey in a team's colour, with a name over a number. `size` is its height.
Item {
    id: root

    property color tone: Theme.accent
    property string name
    property string number
    property int size: 150
    readonly property real unit: size / 150
    readonly property color trim: Theme.textOn(tone)

    implicitWidth: 116 * unit
    implicitHeight: size

    Shape {
        anchors.fill: parent
        // Only the software renderer smooths a shape's edges by itself.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4

        ShapePath {
            scale: Qt.size(root.unit, root.unit)
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x2: root.width * 0.6
                y2: root.height
                GradientStop { position: 0; color: Qt.lighter(root.tone, 1.18) }
                GradientStop { position: 1; color: Qt.darker(root.tone, 1.25) }
            }
            PathSvg { path: "M21 7 L39 2 C44 20 72 20 77 2 L95 7 C93 34 97 50 110 57 C107 85 108 115 111 143 Q58 154 5 143 C8 115 9 85 6 57 C19 50 23 34 21 7 Z" }
        }
        ShapePath {
            scale: Qt.size(root.unit, root.unit)
            strokeColor: "transparent"
            fillColor: Theme.faded("black", 0.22)
            PathSvg { path: "M6 57 L14 51 C17 85 17 115 15 145 L5 143 C8 115 9 85 6 57 Z M110 57 L102 51 C99 85 99 115 101 145 L111 143 C108 115 107 85 110 57 Z" }
        }
        ShapePath {
            scale: Qt.size(root.unit, root.unit)
            strokeColor: root.trim
            strokeWidth: 3.5 * root.unit
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathSvg { path: "M39 3 C44 20 72 20 77 3 M95 8 C93 34 97 50 109 56 M21 8 C23 34 19 50 7 56" }
        }
        ShapePath {
            scale: Qt.size(root.unit, root.unit)
            strokeColor: Theme.faded(root.trim, 0.7)
            strokeWidth: 2 * root.unit
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathSvg { path: "M6 136 Q58 147 110 136" }
        }
    }
    Overline {
        x: 25 * root.unit
        y: 32 * root.unit
        width: 66 * root.unit
        height: 18 * root.unit
        plain: root.name
        tone: root.trim
        font.pixelSize: 12 * root.unit
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 5
        font.letterSpacing: 0.2
        horizontalAlignment: Text.AlignHCenter
    }
    Body {
        y: 54 * root.unit
        width: root.width
        plain: root.number
        tone: root.trim
        font.pixelSize: 52 * root.unit
        font.weight: Font.Black
        font.letterSpacing: -1.5 * root.unit
        horizontalAlignment: Text.AlignHCenter
    }
}
