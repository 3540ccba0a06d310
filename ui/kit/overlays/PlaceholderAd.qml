import QtQuick
import QtQuick.Layouts
import Torvek

// Draws PlaceholderAds.
Rectangle {
    id: root

    required property var ads

    objectName: "PlaceholderAd"
    color: Theme.background
    visible: ads.visible
    onVisibleChanged: if (visible) forceActiveFocus()

    MouseArea { anchors.fill: parent; hoverEnabled: true; onWheel: wheel => wheel.accepted = true }
    Chip { x: Theme.margin; y: 25; key: "placeholder_ad_tag"; tone: Theme.gold }
    SecondaryButton {
        objectName: "SkipAd"
        x: root.width - width - Theme.margin
        y: 14
        key: "placeholder_ad_skip"
        glyph: "skip_next"
        onClicked: root.ads.Skip()
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: 290
        spacing: Theme.gap

        IconTile { name: "smart_display"; size: 104; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 8 }
        Title { key: "placeholder_ad_title"; horizontalAlignment: Text.AlignHCenter }
        Hint { key: "placeholder_ad_text"; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter }
        Bar { field: root.ads.Watched; tone: Theme.gold; Layout.topMargin: 20 }
        Strong { field: root.ads.SecondsLeft; horizontalAlignment: Text.AlignHCenter }
    }
}
