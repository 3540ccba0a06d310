import QtQuick
import QtQuick.Layouts
import Torvek

// Draws a StrategyDashboardCell: the play, the side that calls it, and how often it has worked. Nothing to tap.
Item {
    id: row

    required property var cell
    required property int index

    objectName: "Play" + cell.StrategyName.text
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.tapSize, line.implicitHeight + 20)

    Accessible.role: Accessible.Row
    Accessible.name: cell.StrategyName.text + ", " + cell.StrategySuccessRate.text

    Divider { visible: row.index > 0; x: Theme.margin; width: row.width - 2 * Theme.margin }
    RowLayout {
        id: line

        x: Theme.margin
        width: row.width - 2 * Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        TwoLines { name: row.cell.StrategyName; detail: row.cell.StrategySide }
        Bar { field: row.cell.StrategySuccessBar; Layout.fillWidth: false; Layout.preferredWidth: 64 }
        Figure { field: row.cell.StrategySuccessRate; column: 36 }
    }
}
