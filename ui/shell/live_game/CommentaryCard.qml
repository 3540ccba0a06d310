pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws an OnCourtPersonaCard. Between two lines it shows the `quietLine`.
Rectangle {
    id: root

    required property var card
    property LabelField quietLine
    property real entry: 1
    property real sparks: 1

    implicitHeight: 60
    radius: Theme.radius
    color: Theme.card
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: Theme.gap
        opacity: 1 - line.opacity

        IconTile { name: "mic"; size: 36; tone: Theme.muted }
        Body { objectName: "StateOfPlay"; field: root.quietLine; tone: Theme.muted }
    }
    RowLayout {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: Theme.gap
        visible: opacity > 0
        opacity: root.card.CardGroup.opacity

        Behavior on opacity { NumberAnimation { duration: Theme.mediumTime; easing.type: Easing.OutCirc } }

        Art {
            field: root.card.TeamLogo
            size: 36
            scale: root.entry

            Repeater {
                model: 8

                Rectangle {
                    required property int index
                    readonly property real reach: 18 + 10 * root.sparks

                    x: 16 + reach * Math.cos(index * Math.PI / 4)
                    y: 16 + reach * Math.sin(index * Math.PI / 4)
                    width: 4
                    height: 4
                    radius: 2
                    color: Theme.gold
                    visible: root.sparks > 0
                    opacity: 1 - root.sparks
                }
            }
        }
        Paragraph { objectName: "Commentary"; field: root.card.OnCourtText; markup: true; maximumLineCount: 2; elide: Text.ElideRight; lineHeight: 1 }
    }
    SequentialAnimation {
        id: entrance

        PropertyAction { target: root; property: "sparks"; value: 0 }
        NumberAnimation { target: root; property: "entry"; from: 0.4; to: 1; duration: Theme.mediumTime; easing.type: Easing.OutBack }
        NumberAnimation { target: root; property: "sparks"; to: 1; duration: 600; easing.type: Easing.OutQuad }
    }
    Connections {
        target: root.card.CardGroup
        function onPlayed() { entrance.restart() }
    }
}
