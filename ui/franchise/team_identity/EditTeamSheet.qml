import QtQuick
import QtQuick.Layouts
import Torvek

// Draws an EditTeamSheet with its logo picker. It goes among a screen's overlays.
Item {
    id: root

    required property var sheet

    anchors.fill: parent
    z: sheet.depth

    BottomSheet {
        view: root.sheet
        key: "team_identity_title"
        spacing: Theme.margin

        LogoButton { logo: root.sheet.TeamLogo; onClicked: root.sheet.OnSelectLogoClick() }
        LabeledBox { name: "CityName"; field: root.sheet.CityNameInput; key: "team_identity_city"; glyph: "location_city" }
        LabeledBox { name: "TeamName"; field: root.sheet.TeamNameInput; key: "team_identity_name"; glyph: "sports_basketball" }
        Refusal { objectName: "TeamRefusal"; field: root.sheet.Refusal; Layout.leftMargin: 4 }
        ColorSwatches { spinner: root.sheet.CustomColorSpinner; label: root.sheet.CustomColorLabel; onPicked: root.sheet.OnColorSelected() }

        footer: PrimaryButton { objectName: "SaveTeam"; key: "team_identity_save"; onClicked: root.sheet.OnValidateClick() }
    }
    LogoPicker { picker: root.sheet.TeamLogoPicker }
}
