import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "leaderboards_title"

    ColumnLayout {
        visible: page.screen.AgreementLayout.visible
        spacing: Theme.margin
        Layout.margins: Theme.margin

        Card {
            IconTile { name: "emoji_events"; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter }
            Heading { key: "leaderboards_agree_title"; horizontalAlignment: Text.AlignHCenter }
            Hint { key: "leaderboards_agree_text"; horizontalAlignment: Text.AlignHCenter }
            PrimaryButton { objectName: "AcceptLeaderboards"; key: "leaderboards_accept"; onClicked: page.screen.OnAcceptClick() }
        }
        Spacer {}
    }

    ChoiceChips {
        objectName: "Tab"
        visible: !page.screen.AgreementLayout.visible
        field: page.screen.Tabs
        Layout.leftMargin: 13
        Layout.rightMargin: 13
        Layout.bottomMargin: 6
        onPicked: index => page.screen.UpdateTabIndex(index)
    }
    Spinner { visible: page.screen.LoadingLayout.visible; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 24 }
    EmptyState { visible: page.screen.ErrorLayout.visible; key: "leaderboards_error"; glyph: "cloud_off" }
    RowList {
        visible: !page.screen.AgreementLayout.visible && !page.screen.LoadingLayout.visible && !page.screen.ErrorLayout.visible
        rows: page.screen.Entries
        emptyKey: "leaderboards_empty"
        emptyGlyph: "leaderboard"
        leftMargin: Theme.margin
        rightMargin: Theme.margin
        delegate: LeaderboardRow {
            required property int index

            objectName: "Entry" + index
            width: ListView.view.width - 2 * Theme.margin
        }
    }

    overlays: PopupCard {
        view: page.screen.RewardLayout
        key: "leaderboards_reward_title"

        IconTile { name: "redeem"; tone: Theme.gold; Layout.alignment: Qt.AlignHCenter }
        Hint { field: page.screen.RewardName; horizontalAlignment: Text.AlignHCenter }

        footer: PrimaryButton { objectName: "CollectReward"; key: "leaderboards_reward_take"; onClicked: page.screen.OnConsumeItemClick() }
    }
}
