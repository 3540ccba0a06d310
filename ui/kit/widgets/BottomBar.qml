pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a BottomView, as the last child of a tab's page.
Rectangle {
    id: root

    required property var view
    property int selectedIndex: 0
    readonly property var tabs: [
        { name: "HomeTab", key: "tab_home", glyph: "home", open: () => view.OnNextGameClick() },
        { name: "SeasonTab", key: "tab_season", glyph: "leaderboard", open: () => view.OnSeasonClick() },
        { name: "ClubhouseTab", key: "tab_clubhouse", glyph: "stadium", open: () => view.OnClubhouseClick() },
        { name: "OnlineTab", key: "tab_online", glyph: "public", open: () => view.OnMultiplayerClick() },
        { name: "MoreTab", key: "tab_more", glyph: "more_horiz", open: () => view.OnMoreClick() }
    ]

    implicitHeight: 66
    color: Theme.card
    Layout.fillWidth: true

    Row {
        Repeater {
            model: root.tabs.length

            Tappable {
                id: tab

                required property int index
                readonly property bool isSelected: index === root.selectedIndex

                objectName: root.tabs[index].name
                text: Tr.of(root.tabs[index].key)
                width: root.width / root.tabs.length
                height: root.height
                onClicked: if (!isSelected) root.tabs[index].open()

                Rectangle {
                    x: (tab.width - width) / 2
                    y: 8
                    width: 52
                    height: 30
                    radius: 15
                    color: tab.isSelected ? Theme.accent : "transparent"

                    Icon {
                        anchors.centerIn: parent
                        name: root.tabs[tab.index].glyph
                        color: tab.isSelected ? Theme.textOn(Theme.accent) : Theme.muted
                    }
                }
                Caption {
                    y: 42
                    width: tab.width
                    plain: tab.text
                    tone: tab.isSelected ? Theme.text : Theme.muted
                    font.pixelSize: 11
                    font.weight: tab.isSelected ? Font.Bold : Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
