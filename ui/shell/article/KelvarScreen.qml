import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    component Print: Paragraph {
        tone: "#1f1c17"
        font.family: "Charis SIL"
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.2
    }
    component Rule: Divider { color: "#1f1c17" }
    component SmallPrint: Overline { tone: "#6b6353"; font.pixelSize: 10 }

    key: "kelvar_title"

    ScrollColumn {
        padding: 10

        Card {
            color: "#f4efe3"
            radius: 4
            padding: page.width > 600 ? 40 : 20
            spacing: 14
            Layout.maximumWidth: 660
            Layout.alignment: Qt.AlignHCenter

            Print { key: "kelvar_masthead"; font.pixelSize: 32; font.weight: Font.Bold; font.italic: true; wrapMode: Text.NoWrap; horizontalAlignment: Text.AlignHCenter }
            Rule { implicitHeight: 3 }
            RowLayout {
                Layout.topMargin: -9
                Layout.bottomMargin: -9

                SmallPrint { field: page.screen.Edition }
                SmallPrint { key: "kelvar_section"; Layout.fillWidth: false }
            }
            Rule {}
            Print { objectName: "ArticleTitle"; field: page.screen.ArticleTitle; markup: true; font.pixelSize: 27; font.weight: Font.Bold }
            CroppedArt { source: page.screen.HeaderBackground.source; implicitHeight: page.width > 600 ? 220 : 140; Layout.fillWidth: true }
            SmallPrint { field: page.screen.ArticleAuthor; font.pixelSize: 11 }
            Rule { opacity: 0.25; Layout.topMargin: -4 }
            Print { field: page.screen.ArticleContent; markup: true; font.pixelSize: 16; lineHeight: 24 }
            Icon { name: "sports_basketball"; size: 16; color: "#6b6353"; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
