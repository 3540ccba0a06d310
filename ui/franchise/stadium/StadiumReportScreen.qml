import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    readonly property var prices: screen.StadiumPricesSheet

    component Rank: RowLayout {
        property alias field: label.field
        property alias glyph: tile.name
        property alias tone: tile.tone

        spacing: 10
        Layout.preferredWidth: 1

        IconTile { id: tile; size: 40 }
        Paragraph { id: label; markup: true; font.pixelSize: 13; lineHeight: 1 }
    }

    key: "stadium_report_title"

    ScrollColumn {
        Card {
            key: "stadium_report_attendance"

            RowLayout {
                StatTile { field: page.screen.AttendanceLastGame; key: "stadium_report_last_game" }
                StatTile { field: page.screen.AttendanceAverage; key: "stadium_report_average" }
                StatTile { field: page.screen.AttendanceSeasonTicketHolders; key: "stadium_report_ticket_holders" }
            }
        }
        Card {
            key: "stadium_report_rankings"

            GridLayout {
                columns: 2
                rowSpacing: Theme.gap

                Rank { field: page.screen.RankingsAttendanceLabel; glyph: "groups"; tone: Theme.blue }
                Rank { field: page.screen.RankingsTicketHolderLabel; glyph: "confirmation_number"; tone: Theme.gold }
                Rank { field: page.screen.RankingsFoodLabel; glyph: "lunch_dining"; tone: Theme.orange }
                Rank { field: page.screen.RankingsShoppingLabel; glyph: "shopping_bag"; tone: Theme.green }
            }
        }
        Card {
            RowLayout {
                ColumnLayout {
                    spacing: 3

                    Overline { key: "stadium_budget" }
                    Title { field: page.screen.MoneyEarned }
                }
                SecondaryButton { objectName: "Prices"; glyph: "sell"; key: "stadium_prices"; Layout.fillWidth: false; onClicked: page.prices.Show() }
            }
        }
        Card {
            field: page.screen.StadiumExtensionCard
            key: "stadium_upgrade_title"

            StadiumArena { office: page.screen; arena: page.screen.ExtendedArena; fadeTo: Theme.card }
            Hint { field: page.screen.StadiumExtensionLabel; font.pixelSize: 14 }
            PrimaryButton {
                objectName: "BuildExtension"
                field: page.screen.StadiumExtensionBuildButton
                key: "stadium_extension_button"
                onClicked: page.screen.OnExtensionBuildClick()
            }
        }
    }

    overlays: BottomSheet {
        view: page.prices
        key: "stadium_prices"

        Hint { key: "stadium_prices_hint"; Layout.leftMargin: 4 }
        StadiumPriceRange { objectName: "TicketPrice"; range: page.prices.TicketPriceCell; key: "stadium_prices_tickets"; glyph: "confirmation_number" }
        StadiumPriceRange { objectName: "FoodPrice"; range: page.prices.FoodPriceCell; key: "stadium_prices_food"; glyph: "lunch_dining" }
        StadiumPriceRange { objectName: "ShoppingPrice"; range: page.prices.ShoppingPriceCell; key: "stadium_prices_shopping"; glyph: "shopping_bag" }
        StadiumPriceRange { objectName: "ParkingPrice"; range: page.prices.ParkingPriceCell; key: "stadium_prices_parking"; glyph: "local_parking" }

        footer: PrimaryButton { objectName: "SavePrices"; key: "done"; onClicked: page.screen.OnValidatePricesClick() }
    }
}
