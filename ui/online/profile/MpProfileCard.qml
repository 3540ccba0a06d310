import QtQuick
import QtQuick.Layouts
import Torvek

// Draws an MpProfilePopup.
PopupCard {
    id: root

    required property var popup

    view: popup
    behind: Skyline { width: parent.width; height: 120; field: root.popup.TeamBackground; radius: 20; fadeTo: Theme.sheet; veil: 0.35 }

    RowLayout {
        spacing: Theme.gap
        Layout.topMargin: 8

        Art { field: root.popup.TeamLogo; size: 64 }
        ColumnLayout {
            spacing: 2
            Heading { objectName: "ProfileTeam"; field: root.popup.TeamName; wrapMode: Text.Wrap; elide: Text.ElideNone }
            // Whole, as on the online hub: a tag that the line cannot hold breaks anywhere, the copy mark after it.
            Tappable {
                objectName: "ProfileGamerTag"
                text: root.popup.GamerTag.text
                implicitHeight: Math.max(Theme.tapSize, tag.implicitHeight + 8)
                Layout.fillWidth: true
                onClicked: root.popup.OnTagClick()

                contentItem: RowLayout {
                    id: tagRow
                    spacing: 4
                    Body {
                        id: tag
                        field: root.popup.GamerTag
                        tone: Theme.muted
                        wrapMode: Text.WrapAnywhere
                        elide: Text.ElideNone
                        Layout.fillWidth: false
                        Layout.preferredWidth: Math.min(implicitWidth, tagRow.width - 20)
                    }
                    Icon { name: "content_copy"; size: 16; color: Theme.muted }
                    Spacer {}
                }
            }
        }
    }
    RowLayout {
        spacing: Theme.gap

        Art { field: root.popup.RankLogo; size: 56 }
        ColumnLayout {
            spacing: 4
            RowLayout {
                spacing: 6
                Overline { key: "mp_profile_rank"; Layout.fillWidth: false }
                Strong { field: root.popup.RankLabel; Layout.fillWidth: false }
                Spacer {}
            }
            Body { field: root.popup.NextRankLabel; tone: Theme.muted; font.pixelSize: 13 }
            Bar {
                id: bar
                visible: root.popup.NextRankProgress.visible
                fraction: 0

                Connections {
                    target: root.popup.NextRankProgress
                    function onPlayed() { grow.restart() }
                }
                SequentialAnimation {
                    id: grow
                    PropertyAction { target: bar; property: "fraction"; value: 0 }
                    PauseAnimation { duration: 350 }
                    NumberAnimation { target: bar; property: "fraction"; to: root.popup.NextRankProgress.fraction; duration: 1500; easing.type: Easing.OutCubic }
                }
            }
        }
    }
    RowLayout {
        spacing: 8

        StatTile { field: root.popup.WinsLabel; key: "mp_profile_record"; Layout.preferredWidth: 2 }
        StatTile { field: root.popup.ContestTitlesLabel; key: "mp_profile_titles" }
        StatTile { field: root.popup.WorldRankLabel; key: "mp_profile_world"; visible: root.popup.WorldRankContainer.visible }
    }

    footer: PrimaryButton { objectName: "CloseProfile"; key: "mp_close"; onClicked: root.popup.Hide() }
}
