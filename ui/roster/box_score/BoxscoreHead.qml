import QtQuick
import QtQuick.Layouts
import Torvek

// The labels over the columns of BoxscoreRows.
RowLayout {
    property alias key: title.key

    spacing: 0
    Layout.fillHeight: false
    Layout.preferredHeight: 34
    Layout.leftMargin: Theme.margin
    Layout.rightMargin: Theme.margin

    Overline { id: title }
    ColumnHead { key: "box_score_column_points"; column: 34 }
    ColumnHead { key: "box_score_column_rebounds"; column: 38 }
    ColumnHead { key: "box_score_column_assists"; column: 38 }
    ColumnHead { key: "box_score_column_fg"; column: 52 }
}
