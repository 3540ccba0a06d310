import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    title: page.screen.Title.text

    ScrollColumn {
        spacing: 12

        Card {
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
            onPicked: index => index === 0 ? page.screen.OnPremiumPassClick() : page.screen.OnFreePassClick()
        }

        PassTrack { objectName: "PremiumTrack"; view: page.screen.PremiumView }
        PassTrack { objectName: "FreeTrack"; view: page.screen.FreeView }
    }
}
