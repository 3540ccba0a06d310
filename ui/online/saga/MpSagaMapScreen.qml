import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    readonly property color tint: page.screen.HeaderBackground.hasColor ? page.screen.HeaderBackground.color : Theme.accent

    title: page.screen.MapName.text
    color: page.screen.MapBackground.hasColor ? page.screen.MapBackground.color : Theme.background

    ScrollColumn {
        spacing: 12

        Card {
            behind: Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.faded(page.tint, 0.55) }
                    GradientStop { position: 1; color: Theme.card }
                }
            }

            RowLayout {
                spacing: Theme.gap

                Art { field: page.screen.MapLogo; size: 64 }
                ColumnLayout {
                    spacing: 4
                    Layout.fillWidth: true

                    RowLayout {
                        spacing: 6
                        Icon { name: "star"; size: 18; color: Theme.gold }
                        Strong { objectName: "SagaStars"; field: page.screen.StarsLabel }
                    }
                    RowLayout {
                        spacing: 6
                        Icon { name: "bolt"; size: 18; color: Theme.gold }
                        Body { objectName: "SagaMapEnergy"; field: page.screen.EnergyLabel }
                    }
                    RowLayout {
                        spacing: 6
                        Art { sprite: "gfx/saga/token"; size: 18 }
                        Body { objectName: "SagaMapTokens"; field: page.screen.TokenLabel; Layout.fillWidth: false }
                        Caption { key: "saga_tokens" }
                    }
                }
            }
        }

        EmptyState { visible: page.screen.Levels.count === 0; glyph: "map"; key: "saga_no_levels" }
        Repeater {
            model: page.screen.Levels

            SagaLevelRow {
                required property int index

                objectName: "Level" + index
            }
        }
    }

    overlays: [
        SagaPreviewSheet { sheet: page.screen.PreviewSheet; screen: page.screen },
        SagaResultCard { panel: page.screen.ResultPanel },
        MpLoadingCover { cover: page.screen.LoadingLayout }
    ]
}
