pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    title: screen.DraftTitle.text
    hasBack: screen.BackButton.visible
    hasFooter: screen.DraftDayHint.visible
    behind: Skyline { visible: page.hasFooter; width: parent.width; height: parent.height * 0.55; field: page.screen.CoachTeamBackground }
    actions: IconButton {
        objectName: "Filter"
        field: page.screen.FilterButton
        glyph: "filter_list"
        key: "draft_filter_title"
        badge: page.screen.DraftFilterSheet.ActiveMark
        onClicked: page.screen.DraftFilterSheet.Show()
    }

    Section {
        field: page.screen.RoundProgress
        spacing: 8
        Layout.margins: Theme.margin
        Layout.topMargin: 0
        Layout.bottomMargin: 8

        Overline { objectName: "Pick"; field: page.screen.PickLabel; tone: page.screen.PlayersList.visible ? Theme.accent : Theme.muted }
        Bar { field: page.screen.RoundProgress }
    }

    Card {
        field: page.screen.DraftHint
        padding: 12
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.bottomMargin: 4

        RowLayout {
            spacing: Theme.gap
            IconTile { name: "star"; tone: Theme.gold }
            Hint { field: page.screen.DraftHint }
        }
    }
    RowList {
        visible: page.screen.PlayersList.visible
        rows: page.screen.Content
        emptyKey: "draft_no_prospects"
        emptyGlyph: "person_search"
        delegate: ProspectRow {
            required property int index

            objectName: "Prospect" + index
        }
    }

    Item {
        visible: page.screen.DraftDayHint.visible
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 64, 420)
            spacing: Theme.gap

            Art { field: page.screen.CoachTeamLogo; size: 140; Layout.alignment: Qt.AlignHCenter }
            Title { key: "draft_day_title"; font.pixelSize: 36; font.weight: Font.Black; horizontalAlignment: Text.AlignHCenter }
            Chip { visible: plain !== ""; field: page.screen.CoachDraftTurnLabel; tone: Theme.accent; textSize: 15; implicitHeight: 32; Layout.alignment: Qt.AlignHCenter }
            Hint { key: "draft_day_text"; font.pixelSize: 15; horizontalAlignment: Text.AlignHCenter; Layout.topMargin: 6 }
        }
    }

    Item {
        visible: page.screen.LoadingScreen.visible
        Layout.fillWidth: true
        Layout.fillHeight: true

        Art {
            id: logo
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -80
            field: page.screen.LoadingImage
            size: 140

            Rectangle { id: halo; z: -1; anchors.centerIn: parent; width: 220; height: 220; radius: 110; color: Theme.faded(page.screen.LoadingImage.color, 0.12) }
        }
        Title {
            anchors.top: logo.bottom
            anchors.topMargin: 64
            x: 32
            width: parent.width - 2 * x
            field: page.screen.LoadingTitle
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        ParallelAnimation {
            id: arrival
            NumberAnimation { target: logo; property: "scale"; from: 0.85; to: 1; duration: Theme.mediumTime; easing.type: Easing.OutBack }
            NumberAnimation { target: halo; property: "scale"; from: 0.7; to: 1; duration: Theme.longTime; easing.type: Easing.OutCubic }
        }
        Connections {
            target: page.screen.LoadingImage
            function onPlayed() { arrival.restart() }
        }
    }

    footer: PrimaryButton { objectName: "StartDraft"; key: "draft_start_button"; onClicked: page.screen.OnStartDraftDayClick() }

    overlays: [
        Rectangle {
            x: (page.width - width) / 2
            y: page.height - height - 24
            width: banner.implicitWidth + 48
            height: 52
            radius: 26
            color: Theme.accent
            opacity: page.screen.DraftYourTurnLayout.visible ? 1 : 0
            visible: opacity > 0 && page.screen.PlayersList.visible
            Behavior on opacity { NumberAnimation { duration: page.screen.DraftYourTurnLayout.visible ? Theme.shortTime : 1000 } }

            Heading { id: banner; anchors.centerIn: parent; key: "draft_your_turn"; tone: Theme.textOn(Theme.accent) }
        },
        BottomSheet {
            id: filters

            readonly property var sheet: page.screen.DraftFilterSheet

            view: sheet
            key: "draft_filter_title"

            Flow {
                spacing: 6
                Layout.fillWidth: true

                Repeater {
                    model: filters.sheet.FilterChips

                    FilterChip {
                        required property var cell
                        required property int index

                        objectName: "Position" + index
                        text: cell.PositionName.text
                        isChosen: cell.IsSelected.isOn
                        onClicked: { cell.OnClick(); page.screen.OnFilterApplied() }
                    }
                }
            }

            footer: [
                SecondaryButton {
                    objectName: "ClearFilters"
                    key: "draft_filter_clear"
                    Layout.preferredWidth: 1
                    onClicked: { filters.sheet.ClearFilters(); page.screen.OnFilterApplied() }
                },
                PrimaryButton { objectName: "CloseFilters"; key: "done"; Layout.preferredWidth: 1; onClicked: filters.sheet.Hide() }
            ]
        },
        BottomSheet {
            view: page.screen.DraftDetailsDialog
            key: "draft_details_title"

            ProspectRow { objectName: "Selected"; cell: page.screen.DraftDetailsPlayerCell; fill: Theme.card; hasLine: false; leftPadding: 12 }
            Card {
                key: "draft_scout_report"
                spacing: 8

                Paragraph { field: page.screen.DraftDetailsDialog.PlayerDescription; font.pixelSize: 15 }
                Hint { field: page.screen.DraftDetailsDialog.PlayerRankingsDetails; font.pixelSize: 12 }
            }

            footer: [
                SecondaryButton { objectName: "CloseProspect"; key: "draft_keep_looking"; Layout.preferredWidth: 1; onClicked: page.screen.CloseDetailsDialog() },
                PrimaryButton { objectName: "DraftPlayer"; key: "draft_player_button"; Layout.preferredWidth: 1; onClicked: page.screen.OnDraftPlayerClick() }
            ]
        }
    ]
}
