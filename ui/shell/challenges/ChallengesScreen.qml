pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    readonly property string tabGlyph: ["today", "date_range", "flag"][screen.SelectedTabIndex.value]

    key: "hub_challenges"

    Tabs {
        objectName: "Tab"
        field: page.screen.SelectedTabIndex
        keys: ["challenge_tab_daily", "challenge_tab_weekly", "challenge_tab_starter"]
        onPicked: index => page.screen.SetCurrentTabIndex(index)
    }
    ScrollColumn {
        topPadding: Theme.margin

        RowLayout {
            visible: page.screen.Content.count > 0
            spacing: 6
            Layout.leftMargin: 4

            Icon { name: page.screen.ExpireLabel.visible ? "schedule" : "lock_open"; size: 16; color: Theme.muted }
            Caption { objectName: "Countdown"; field: page.screen.ExpireLabel; font.pixelSize: 13 }
            Caption { visible: !page.screen.ExpireLabel.visible; key: "challenge_starter_hint"; font.pixelSize: 13 }
        }
        RowColumn {
            cells: page.screen.Content
            spacing: 10
            delegate: Tappable {
                id: item

                required property var cell
                required property int index
                readonly property bool isWaiting: cell.GetRewardButton.visible

                objectName: "Challenge" + index
                text: cell.ChallengeTitle.text
                fill: Theme.card
                outline: isWaiting ? Theme.accent : "transparent"
                radius: Theme.radius
                padding: 14
                Layout.fillWidth: true
                onClicked: cell.OnClick()

                contentItem: RowLayout {
                    spacing: Theme.gap

                    IconTile { name: item.isWaiting ? "emoji_events" : page.tabGlyph; tone: item.isWaiting ? Theme.gold : Theme.accent; Layout.alignment: Qt.AlignTop }
                    ColumnLayout {
                        spacing: 3

                        Strong { field: item.cell.ChallengeTitle; font.pixelSize: 15 }
                        Hint { field: item.cell.ChallengeDescription }
                        Bar { visible: item.cell.ProgressBarContainer.visible; field: item.cell.ProgressBar; Layout.topMargin: 5 }
                        RowLayout {
                            spacing: 2
                            Layout.topMargin: 5

                            Icon { name: "bolt"; size: 16; color: Theme.gold }
                            Strong { field: item.cell.ChallengeRewards; tone: Theme.gold; font.pixelSize: 13 }
                            Figure { visible: item.cell.ProgressBarContainer.visible; field: item.cell.ChallengeProgress; font.pixelSize: 13 }
                            Chip { visible: item.isWaiting; key: "challenge_claim"; color: Theme.accent; tone: Theme.textOn(Theme.accent); implicitWidth: 76; implicitHeight: 32 }
                        }
                    }
                }
            }
        }
        EmptyState { visible: page.screen.ExpireLabel.visible && page.screen.Content.count === 0; plain: page.screen.ExpireLabel.text; glyph: "task_alt"; Layout.topMargin: 120 }
        EmptyState { field: page.screen.StarterEventsAllDone; key: "challenge_starter_all_done"; glyph: "school"; Layout.topMargin: 120 }
    }

    overlays: [
        OverlayFrame {
            view: page.screen.RewardLayout
            scrim: Theme.background

            Tappable { objectName: "Reward"; text: Tr.of("close"); anchors.fill: parent; hoverEnabled: false; onClicked: page.screen.HideRewardLayout() }
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 64
                spacing: 10

                IconTile { name: "emoji_events"; size: 104; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 14 }
                Overline { key: "challenge_completed"; horizontalAlignment: Text.AlignHCenter }
                Title { field: page.screen.RewardChallengeName; font.pixelSize: 26; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }
                Heading { objectName: "RewardPoints"; field: page.screen.RewardLayoutRewardLabel; tone: Theme.gold; horizontalAlignment: Text.AlignHCenter }
            }
            Confetti { anchors.fill: parent; field: page.screen.RewardLayout }
        }
    ]
}
