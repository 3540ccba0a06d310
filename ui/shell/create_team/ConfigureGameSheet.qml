pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a ConfigureGameSheet.
BottomSheet {
    id: root

    required property var sheet

    view: sheet
    key: "create_team_options"
    spacing: 8

    Overline { key: "create_team_difficulty"; Layout.leftMargin: 4 }
    Repeater {
        model: Tr.list("create_team_difficulties")

        OptionCard {
            required property int index
            required property string modelData

            objectName: "Difficulty" + index
            text: modelData
            hint: Tr.list("create_team_difficulty_hints")[index]
            isChosen: root.sheet.SelectedDifficulty.value === index
            onClicked: root.sheet.ChangeDifficulty(index)
        }
    }
    Overline { key: "create_team_league"; Layout.leftMargin: 4; Layout.topMargin: 10 }
    ListCard {
        SwitchRow { objectName: "RandomRosters"; field: root.sheet.UseRandomRosterToggle; key: "create_team_random"; hintKey: "create_team_random_hint" }
        SwitchRow { objectName: "ChallengeMode"; field: root.sheet.IsChallengeModeToggle; key: "create_team_challenge"; hintKey: "create_team_challenge_hint" }
        SwitchRow { objectName: "WomenLeague"; field: root.sheet.IsWomenLeague; key: "create_team_women"; hintKey: "create_team_women_hint" }
    }

    footer: PrimaryButton { objectName: "ConfirmOptions"; key: "done"; onClicked: root.sheet.OnValidateClick() }
}
