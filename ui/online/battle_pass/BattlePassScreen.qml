import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    title: page.screen.Title.text

    // The level and the tabs stay in place over the track that scrolls, so that a tab's mark never shows without its
    // name.
    Card {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.topMargin: 4
        behind: Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.faded(Theme.gold, 0.35) }
                GradientStop { position: 1; color: Theme.card }
            }
        }

        RowLayout {
            spacing: Theme.gap

            Rectangle {
                implicitWidth: 56
                implicitHeight: 56
                radius: 28
                color: "#3a2f17"
                border.color: Theme.gold
                border.width: 2

                Heading { objectName: "PassLevel"; anchors.centerIn: parent; width: implicitWidth; field: page.screen.LevelLabel; tone: Theme.gold; horizontalAlignment: Text.AlignHCenter }
            }
            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true

                RowLayout {
                    Overline { key: "battle_pass_experience" }
                    Figure { objectName: "PassXp"; field: page.screen.XpLabel }
                }
                Bar { field: page.screen.XpProgress; tone: Theme.gold; implicitHeight: 8 }
            }
        }
        Caption { field: page.screen.BattlePassMessage; visible: text.length > 0; wrapMode: Text.WordWrap; maximumLineCount: 3 }
    }

    Tabs {
        objectName: "Track"
        field: page.screen.Tracks
        keys: ["battle_pass_premium", "battle_pass_free"]
        tone: Theme.gold
        Layout.topMargin: 8
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        onPicked: index => index === 0 ? page.screen.OnPremiumPassClick() : page.screen.OnFreePassClick()
    }

    ScrollColumn {
        spacing: 12
        topPadding: 12

        PassTrack { objectName: "PremiumTrack"; view: page.screen.PremiumView }
        PassTrack { objectName: "FreeTrack"; view: page.screen.FreeView }
    }
}
