pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "create_team_title"

    RowGrid {
        id: grid
        rows: page.screen.CitiesScrollView
        narrowestCell: 165
        cellHeight: 180
        bottomMargin: 10
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        delegate: CityTile { width: grid.cellWidth; height: grid.cellHeight }
    }

    overlays: [
        ListRow {
            id: instructions

            property int fadeOutTime: 1000

            objectName: "Instructions"
            text: Tr.of("create_team_instructions_title")
            x: (page.width - width) / 2
            y: page.height - height - 24
            width: Math.min(page.width - 2 * Theme.margin, 460)
            topPadding: 14
            bottomPadding: 14
            fill: Theme.sheet
            outline: Theme.accent
            hasLine: false
            opacity: page.screen.InstructionsCanvas.visible ? 1 : 0
            visible: opacity > 0
            onClicked: { fadeOutTime = Theme.mediumTime; page.screen.OnInstructionsScreenClick() }
            Behavior on opacity { NumberAnimation { duration: instructions.fadeOutTime } }

            IconTile { name: "waving_hand" }
            ColumnLayout {
                spacing: 2
                Strong { plain: instructions.text; font.pixelSize: 15 }
                Hint { key: "create_team_instructions" }
            }
        },
        CityDetailsPanel { wizard: page.screen },
        LogoPicker { picker: page.screen.TeamLogoPicker },
        ConfigureGameSheet { sheet: page.screen.ConfigureGameSheet },
        LoadingCover { view: page.screen.LoadingScreen; key: "create_team_loading" }
    ]
}
