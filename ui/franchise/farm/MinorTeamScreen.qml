import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    readonly property var sheet: screen.EditMinorTeamSheet

    key: "minor_team_title"
    behind: Skyline { width: parent.width; height: 170; field: page.screen.TeamHeaderImage; veil: 0.45 }
    actions: IconButton { objectName: "EditFarm"; glyph: "edit"; key: "minor_team_edit"; onClicked: page.sheet.Show() }

    FarmHeader { farm: page.screen; key: "minor_team_subtitle" }
    ScrollColumn {
        Card {
            RowLayout {
                StatTile { field: page.screen.TeamRecordLabel; key: "minor_team_record" }
                StatTile { field: page.screen.TeamRecordPercentageLabel; key: "minor_team_percentage" }
            }
            Divider {}
            Hint { field: page.screen.TeamRecordDescriptionLabel; horizontalAlignment: Text.AlignHCenter }
        }
        LineupHeader { visible: header.visible; header: page.screen.LineupHeader; key: "minor_team_players"; Layout.topMargin: 8; Layout.bottomMargin: -4 }
        ListCard { RowColumn { cells: page.screen.PlayersList; emptyKey: "minor_team_empty"; emptyGlyph: "groups"; delegate: LineupRow {} } }
        Card {
            RowLayout {
                spacing: Theme.gap

                Art { sprite: "gfx/farm/training"; size: 56 }
                ColumnLayout {
                    spacing: 2

                    Heading { key: "farm_training_title" }
                    Hint { field: page.screen.TrainingHint; markup: true }
                }
            }
            PrimaryButton { objectName: "FarmTraining"; key: "minor_team_training_button"; onClicked: page.screen.OnTrainingClick() }
        }
    }

    overlays: [
        BottomSheet {
            view: page.sheet
            key: "minor_team_edit"
            spacing: Theme.margin

            LogoButton { logo: page.sheet.TeamLogo; onClicked: page.sheet.OnSelectLogoClick() }
            LabeledBox { name: "CityName"; field: page.sheet.TeamCityInput; key: "team_identity_city"; hintKey: "minor_team_city_hint"; glyph: "location_city" }
            LabeledBox { name: "TeamName"; field: page.sheet.TeamNameInput; key: "team_identity_name"; glyph: "sports_basketball" }
            Refusal { objectName: "FarmRefusal"; field: page.sheet.Refusal; Layout.leftMargin: 4 }

            footer: PrimaryButton { objectName: "SaveFarm"; key: "team_identity_save"; onClicked: page.sheet.OnValidateClick() }
        },
        LogoPicker { picker: page.sheet.TeamLogoPicker }
    ]
}
