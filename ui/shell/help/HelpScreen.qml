import QtQuick
import Torvek

ScreenPage {
    id: page

    key: "help_title"

    RowList {
        rows: page.screen.Content
        delegate: ListRow {
            id: row

            required property var cell
            required property int index

            objectName: "Topic" + index
            text: cell.Text.text
            topPadding: 12
            bottomPadding: 12
            onClicked: cell.OnClick()

            Badge { plain: row.index + 1; tone: Theme.accent; color: Theme.faded(tone, 0.16) }
            TwoLines { name: row.cell.Text; detail: row.cell.Detail }
            Icon { name: "chevron_right"; size: 20; color: Theme.muted }
        }
    }

    overlays: DetailsPanel {
        view: page.screen.DetailsLayout
        onClosed: page.screen.OnCloseDetailsClick()

        Paragraph { objectName: "TopicTitle"; field: page.screen.DetailsTitle; font.pixelSize: 24; font.weight: Font.Bold }
        Card {
            Paragraph { field: page.screen.DetailsText; markup: true; tone: Theme.faded(Theme.text, 0.9); font.pixelSize: 15; lineHeight: 1.3 }
        }
    }
}
