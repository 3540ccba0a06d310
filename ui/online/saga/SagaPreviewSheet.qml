import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a SagaGamePreviewDialog.
BottomSheet {
    id: root

    required property var sheet
    required property var screen

    view: sheet

    RowLayout {
        spacing: Theme.gap

        Art { field: root.sheet.TeamLogo; size: 56 }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            Heading { objectName: "PreviewTeam"; field: root.sheet.TeamName; wrapMode: Text.Wrap; elide: Text.ElideNone }
            Caption { field: root.sheet.Modifiers; visible: text.length > 0; wrapMode: Text.WordWrap; maximumLineCount: 2 }
        }
        ColumnLayout {
            spacing: 0
            Overline { key: "saga_series"; horizontalAlignment: Text.AlignRight }
            Heading { objectName: "PreviewSeries"; field: root.sheet.SeriesState; horizontalAlignment: Text.AlignRight }
        }
    }

    Overline { key: "saga_items" }
    GridLayout {
        columns: 2
        columnSpacing: 8
        rowSpacing: 8
        Layout.fillWidth: true

        SagaItemButton { objectName: "UseReset"; item: "reset"; count: root.sheet.ResetCount; particles: root.sheet.ResetParticles; onClicked: root.sheet.OnResetClick() }
        SagaItemButton { objectName: "UseAutoWin"; item: "autowin"; count: root.sheet.AutoWinCount; particles: root.sheet.AutoWinParticles; onClicked: root.screen.OnAutoWinClick() }
        SagaItemButton { objectName: "UseEasyMode"; item: "easy_mode"; count: root.sheet.EasyModeCount; particles: root.sheet.EasyModeParticles; active: root.sheet.EasyModeActive; onClicked: root.screen.OnEasyModeClick() }
        SagaItemButton { objectName: "UseLegend"; item: "legend"; count: root.sheet.LegendCount; particles: root.sheet.LegendParticles; active: root.sheet.LegendActive; onClicked: root.screen.OnUseLegendItemClick() }
    }

    footer: PrimaryButton { objectName: "PlayLevel"; field: root.sheet.PlayButton; key: "saga_play"; glyph: "sports_basketball"; onClicked: root.screen.PlaySagaLevel() }
}
