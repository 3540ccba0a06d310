import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    title: screen.UniversityTitle.text
    behind: Rectangle {
        width: parent.width
        height: 210
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(page.screen.Toolbar.color, 0.55) }
            GradientStop { position: 1; color: Theme.faded(page.screen.Toolbar.color, 0) }
        }
    }
    actions: Chip { field: page.screen.FriendshipPoints; glyph: "handshake"; tone: Theme.accent; Layout.rightMargin: 8 }

    ScrollColumn {
        spacing: 12

        RowLayout {
            spacing: Theme.gap
            Layout.topMargin: 8

            IconTile { name: "school"; size: 72; tone: page.screen.UniversityIcon.color }
            ColumnLayout {
                spacing: 4
                Heading { field: page.screen.UniversityName; wrapMode: Text.Wrap; elide: Text.ElideNone }
                Body { field: page.screen.UniversityMotto; tone: Theme.muted; font.italic: true }
                Chip { field: page.screen.UniversityRanking; glyph: "leaderboard"; tone: Theme.text }
            }
        }
        Card {
            Paragraph { field: page.screen.UniversityDescription; tone: Theme.muted }
        }
        Card {
            key: "university_head_coach"

            RowLayout {
                spacing: Theme.gap
                IconTile { name: "sports"; tone: page.screen.UniversityIcon.color }
                ColumnLayout {
                    spacing: 2
                    Strong { field: page.screen.CoachName; font.pixelSize: 15 }
                    Caption { field: page.screen.CoachYears }
                }
            }
            Divider {}
            Body { field: page.screen.CoachStatus }
            Bar { field: page.screen.Friendship; tone: page.screen.UniversityIcon.color }
            PrimaryButton {
                objectName: "Befriend"
                field: page.screen.MenuButton
                key: "university_increase_friendship"
                Layout.fillWidth: true
                onClicked: page.screen.OnImproveFriendshipClick()
            }
        }
        Card {
            key: "university_specialties"

            RowLayout {
                spacing: 8
                Chip { objectName: "FirstSpecialty"; field: page.screen.FirstCharacChip.ChipText }
                Chip { objectName: "SecondSpecialty"; field: page.screen.SecondCharacChip.ChipText }
                Spacer {}
            }
            Hint { key: "university_specialties_hint"; font.pixelSize: 12 }
        }
    }

    overlays: BottomSheet {
        view: page.screen.FriendshipDialog
        key: "university_increase_friendship"

        Hint { field: page.screen.FriendshipHint; font.pixelSize: 14; Layout.leftMargin: 4 }

        footer: PrimaryButton {
            objectName: "ConfirmFriendship"
            field: page.screen.FriendshipValidateButton
            key: "university_increase_friendship_confirm"
            Layout.fillWidth: true
            onClicked: page.screen.OnValidateFriendshipClick()
        }
    }
}
