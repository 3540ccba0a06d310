pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "rivalry_title"
    behind: Skyline { width: parent.width; height: 230; field: page.screen.TeamHeaderImage; veil: 0.3 }

    ScrollColumn {
        spacing: 12

        ColumnLayout {
            spacing: 6
            Layout.topMargin: 8
            Layout.alignment: Qt.AlignHCenter

            Art { field: page.screen.TeamHeaderLogo; size: 84; Layout.alignment: Qt.AlignHCenter }
            Heading { field: page.screen.TeamName; horizontalAlignment: Text.AlignHCenter }
            Caption { key: "rivalry_subtitle"; horizontalAlignment: Text.AlignHCenter }
        }

        Card {
            RowLayout {
                spacing: 8
                StatTile { field: page.screen.TeamRecordLabel; key: "rivalry_record" }
                StatTile { field: page.screen.LeveLabel; key: "rivalry_level" }
            }
            Divider {}
            StatRow { field: page.screen.ReputationLabel; key: "rivalry_reputation" }
        }

        Card {
            key: "rivalry_secrets_title"

            Caption { field: page.screen.UnlockedSecretsLabel; font.pixelSize: 13 }
            RowColumn {
                cells: page.screen.ListCells
                spacing: 10
                delegate: RowLayout {
                    id: secret

                    required property var cell
                    required property int index

                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Art { field: secret.cell.SecretImage; size: 36; Layout.alignment: Qt.AlignTop }
                    Paragraph {
                        objectName: "Secret" + secret.index
                        field: secret.cell.SecretText
                        tone: secret.cell.Unlocked.visible ? Theme.text : Theme.muted
                        font.italic: !secret.cell.Unlocked.visible
                    }
                }
            }
        }
    }
}
