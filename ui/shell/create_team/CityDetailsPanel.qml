import QtQuick
import QtQuick.Layouts
import Torvek

// The wizard's second step, over the grid of cities.
OverlayFrame {
    id: root

    required property var wizard

    view: wizard.CityDetailsLayout

    ScreenPage {
        screen: root.wizard
        key: "create_team_details_title"
        behind: [
            Skyline { y: -form.contentY; width: parent.width; height: Math.max(290, width * 0.4); field: root.wizard.CityDetailsHeaderImage },
            Rectangle { width: parent.width; height: 60; color: Theme.card; opacity: Math.min(1, form.contentY / 24) }
        ]

        ScrollColumn {
            id: form
            padding: Math.max(Theme.margin, (width - 520) / 2)
            topPadding: 16
            spacing: Theme.margin

            LogoButton { id: emblem; logo: root.wizard.CityDetailsLogo; size: 132; enabled: root.wizard.CustomTeamLogoHelp.visible; onClicked: root.wizard.OnSelectLogoClick() }
            ColumnLayout {
                spacing: 4
                Layout.topMargin: -8
                Layout.bottomMargin: 4

                Title {
                    objectName: "ClubTitle"
                    field: root.wizard.CityDetailsName
                    font.pixelSize: 26
                    font.weight: Font.ExtraBold
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    horizontalAlignment: Text.AlignHCenter
                }
                Hint { key: emblem.enabled ? "create_team_logo_help" : "create_team_details_hint"; horizontalAlignment: Text.AlignHCenter }
            }
            LabeledBox {
                name: "CityName"
                field: root.wizard.CityNameInput
                key: "team_identity_city"
                hintKey: "create_team_city_hint"
                glyph: "location_city"
                onEdited: root.wizard.OnTeamCityChange()
            }
            LabeledBox {
                name: "TeamName"
                field: root.wizard.TeamNameInput
                key: "team_identity_name"
                hintKey: "create_team_name_hint"
                glyph: "sports_basketball"
                onEdited: root.wizard.OnTeamNameChanged()
            }
            LabeledBox { name: "CoachName"; field: root.wizard.CoachNameInput; key: "team_identity_coach"; hintKey: "create_team_coach_hint"; glyph: "sports" }
            Section {
                field: root.wizard.CustomConference
                spacing: 0

                Overline { key: "create_team_conference"; Layout.leftMargin: 4 }
                Tabs { objectName: "Conference"; field: root.wizard.CustomConferenceSpinner }
            }
            ColorSwatches {
                field: root.wizard.CustomColor
                spinner: root.wizard.CustomColorSpinner
                label: root.wizard.CustomColorLabel
                onPicked: root.wizard.OnColorSelected()
            }
            MenuRow {
                objectName: "Options"
                glyph: "tune"
                key: "create_team_options"
                hint: root.wizard.OptionsSummary.text
                fill: Theme.card
                hasLine: false
                Layout.topMargin: 4
                onClicked: root.wizard.ConfigureGameSheet.Show()
            }
        }

        footer: PrimaryButton { objectName: "CreateTeam"; key: "create_team_button"; onClicked: root.wizard.OnValidateClick() }
    }
    Confetti { width: parent.width; height: 340; field: root.wizard.SelectionParticles }

    NumberAnimation { id: pop; target: emblem; property: "scale"; from: 0.2; to: 1; duration: 500; easing.type: Easing.OutBack }
    Connections {
        target: root.wizard.CityDetailsLogo
        function onPlayed() { form.contentY = 0; pop.restart() }
    }
}
