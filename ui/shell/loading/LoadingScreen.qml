import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    hasTitleBar: false

    Item { Layout.fillHeight: true }
    Spinner { Layout.alignment: Qt.AlignHCenter }
    Strong { field: page.screen.LoadingText; tone: Theme.muted; horizontalAlignment: Text.AlignHCenter; Layout.margins: Theme.margin }
    Item { Layout.fillHeight: true }
}
