import QtQuick
import QtQuick.Layouts
import Torvek

// Draws an EditCoachesSheet.
BottomSheet {
    id: root

    required property var sheet

    view: sheet
    key: "team_identity_staff_title"
    spacing: Theme.margin

    Hint { key: "team_identity_staff_hint"; Layout.leftMargin: 4; Layout.topMargin: -4 }
    LabeledBox { name: "CoachName"; field: root.sheet.CoachNameInput; key: "team_identity_coach"; glyph: "sports" }
    LabeledBox { name: "FarmCoachName"; field: root.sheet.MinorTeamCoachNameInput; key: "team_identity_farm_coach"; glyph: "school" }
    LabeledBox { name: "DirectorName"; field: root.sheet.StadiumDirectorNameInput; title: root.sheet.StadiumDirectorNamePlaceholder.text; glyph: "stadium" }

    footer: PrimaryButton { objectName: "SaveStaff"; key: "team_identity_save"; onClicked: root.sheet.OnValidateClick() }
}
