import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    title: screen.ToolbarTitle.text
    actions: StadiumBudget { field: page.screen.MoneyCellLabel; Layout.rightMargin: 10 }

    Hint { field: page.screen.ListHint; Layout.margins: Theme.margin; Layout.topMargin: 0; Layout.bottomMargin: Theme.gap }
    StadiumOfferList { rows: page.screen.Content; emptyKey: "stadium_shops_no_more"; emptyGlyph: "storefront" }
}
