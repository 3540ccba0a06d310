pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "university_list_title"
    actions: Chip { field: page.screen.FriendshipPoints; glyph: "handshake"; tone: Theme.accent; Layout.rightMargin: 8 }

    ScrollColumn {
        topPadding: Theme.margin
        spacing: 0

        RowColumn {
            cells: page.screen.Content
            spacing: 20
            emptyKey: "university_list_empty"
            emptyGlyph: "school"
            delegate: ColumnLayout {
                id: section

                required property var cell

                spacing: 8

                Overline { field: section.cell.SectionTitle; Layout.leftMargin: 4 }
                ListCard {
                    RowColumn {
                        cells: section.cell.Universities
                        delegate: ListRow {
                            id: row

                            required property var cell
                            required property int index

                            objectName: "College" + row.cell.UniversityRank.text
                            text: cell.UniversityName.text
                            leftPadding: 10
                            spacing: 10
                            onClicked: cell.OnClick()

                            Figure { field: row.cell.UniversityRank; column: 22; tone: Theme.muted; font.pixelSize: 13 }
                            IconTile { name: "school"; size: 40; tone: row.cell.IconImage.color }
                            ColumnLayout {
                                spacing: 3
                                TwoLines { name: row.cell.UniversityName; detail: row.cell.UniversityCoachName }
                                Bar { field: row.cell.Friendship; implicitHeight: 4; tone: row.cell.IconImage.color; Layout.maximumWidth: 120 }
                            }
                            Icon { name: "chevron_right"; color: Theme.muted }
                        }
                    }
                }
            }
        }
    }
}
