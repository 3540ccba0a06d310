import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    key: "hub_news"

    ScrollColumn {
        RowColumn {
            cells: page.screen.Content
            spacing: Theme.gap
            emptyKey: "news_empty"
            emptyGlyph: "newspaper"
            delegate: Tappable {
                id: item

                required property var cell
                required property int index
                readonly property bool isBig: cell.BackgroundImage.visible

                objectName: "News" + index
                text: cell.Title.text
                enabled: cell.ReadArticleButton.visible
                opacity: 1
                fill: Theme.card
                radius: Theme.radius
                padding: Theme.margin
                topPadding: isBig ? 116 : Theme.margin
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: cell.OnClick()

                Skyline {
                    z: -0.5
                    visible: item.isBig
                    width: item.width
                    height: 150
                    field: item.cell.BackgroundImage
                    radius: Theme.radius
                    fadeTo: Theme.card

                    NumberAnimation on veil { running: item.cell.BackgroundAnimation.visible; from: 0.9; to: 0.1; duration: 1200 }
                }

                contentItem: ColumnLayout {
                    spacing: 6

                    Overline { field: item.cell.AuthorLabel; tone: item.isBig ? Theme.text : Theme.accent }
                    Paragraph { field: item.cell.Title; font.pixelSize: item.isBig ? 22 : 16; font.weight: Font.Bold; lineHeight: 1.05 }
                    Hint { field: item.cell.Text; markup: true; font.pixelSize: item.isBig ? 14 : 13; lineHeight: 1.2 }
                    RowLayout {
                        visible: item.cell.ReadArticleButton.visible
                        spacing: 4
                        Layout.topMargin: 4

                        Strong { key: "news_read_article"; tone: Theme.accent; Layout.fillWidth: false }
                        Icon { name: "arrow_forward"; size: 16; color: Theme.accent }
                    }
                }
            }
        }
    }
}
