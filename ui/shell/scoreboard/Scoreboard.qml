import QtQuick
import QtQuick.Layouts
import Torvek

// The teams and the score of a ScoreboardScreen. The side that trails is dimmed. The sides widen with the window and a
// club's name takes the lines it needs, so that the longest reads whole.
Item {
    id: root

    required property var screen
    readonly property int lead: Number(screen.HomeTeamScore.text) - Number(screen.VisitorTeamScore.text)
    // What the score in the middle leaves to each side.
    readonly property real sideWidth: Math.max(128, Math.min(280, (width - 220) / 2))

    component Side: ColumnLayout {
        property alias logo: emblem.field
        property alias name: label.field

        spacing: 6

        Art { id: emblem; size: 64; Layout.alignment: Qt.AlignHCenter }
        ClubName { id: label; font.pixelSize: 13; horizontalAlignment: Text.AlignHCenter }
    }
    component Points: Body {
        property bool isTrailing

        tone: isTrailing ? Qt.lighter(Theme.muted, 1.15) : Theme.text
        y: 32 - height / 2
        font.pixelSize: 38
        font.weight: Font.ExtraBold
        font.letterSpacing: -1
        onPlainChanged: bump.restart()

        NumberAnimation on scale { id: bump; running: false; from: 1.15; to: 1; duration: Theme.shortTime }
    }

    implicitHeight: Math.max(104, home.implicitHeight, visitor.implicitHeight)
    Layout.fillWidth: true
    Layout.maximumWidth: 760
    Layout.leftMargin: 6
    Layout.rightMargin: 6
    Layout.alignment: Qt.AlignHCenter

    Side { id: home; width: root.sideWidth; logo: root.screen.HomeTeamLogo; name: root.screen.HomeTeamLabel }
    Side { id: visitor; width: root.sideWidth; x: root.width - width; logo: root.screen.VisitorTeamLogo; name: root.screen.VisitorTeamLabel }
    Points { objectName: "HomeScore"; x: dash.x - width - 8; field: root.screen.HomeTeamScore; isTrailing: root.lead < 0 }
    Rectangle { id: dash; x: (root.width - width) / 2; y: 32; width: 10; height: 3; radius: 1; color: Theme.muted }
    Points { objectName: "VisitorScore"; x: dash.x + dash.width + 8; field: root.screen.VisitorTeamScore; isTrailing: root.lead > 0 }
}
