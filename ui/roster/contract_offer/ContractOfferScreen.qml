import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    component MoneyStep: SecondaryButton {
        autoRepeat: true
        leftPadding: 4
        rightPadding: 4
        implicitHeight: Theme.tapSize
        Layout.preferredWidth: 1
    }

    key: "contract_offer_title"
    behind: Skyline { width: parent.width; height: 170; field: page.screen.TeamHeaderImage; veil: 0.5 }

    RowLayout {
        spacing: Theme.gap
        Layout.fillHeight: false
        Layout.margins: Theme.margin
        Layout.topMargin: 4

        Art { field: page.screen.TeamLogo; size: 60 }
        ColumnLayout {
            spacing: 2
            Title { field: page.screen.PlayerName }
            Body { field: page.screen.PlayerHeader; tone: Theme.faded(Theme.text, 0.75); font.pixelSize: 13 }
        }
    }
    ScrollColumn {
        Card {
            key: "contract_offer_salary"

            Title { objectName: "Money"; field: page.screen.MoneyField; font.pixelSize: 44; font.weight: Font.ExtraBold; horizontalAlignment: Text.AlignHCenter }
            RowLayout {
                spacing: 6
                MoneyStep { objectName: "Remove1M"; key: "contract_offer_less_1m"; onClicked: page.screen.OnRemove1MClick() }
                MoneyStep { objectName: "Remove100K"; key: "contract_offer_less_100k"; onClicked: page.screen.OnRemove100KClick() }
                MoneyStep { objectName: "Add100K"; key: "contract_offer_more_100k"; onClicked: page.screen.OnAdd100KClick() }
                MoneyStep { objectName: "Add1M"; key: "contract_offer_more_1m"; onClicked: page.screen.OnAdd1MClick() }
            }
            Bar { field: page.screen.BudgetShare; Layout.topMargin: 8 }
            Hint { field: page.screen.RemainingMoneyLabel; horizontalAlignment: Text.AlignHCenter }
        }
        Card {
            RowLayout {
                TwoLines { nameKey: "contract_offer_years"; detailKey: "contract_offer_years_hint" }
                Stepper {
                    objectName: "Years"
                    field: page.screen.YearsLabel
                    Layout.fillWidth: false
                    onLess: page.screen.OnDecreaseYearsClick()
                    onMore: page.screen.OnIncreaseYearsClick()
                }
            }
            SecondaryButton {
                objectName: "Lifetime"
                field: page.screen.LifetimeContractButton
                glyph: "all_inclusive"
                glyphTone: Theme.gold
                key: "contract_offer_lifetime"
                onClicked: page.screen.OnLifetimeContractClick()
            }
        }
        Card {
            key: "contract_offer_summary"

            RowLayout {
                spacing: Theme.gap
                IconTile { name: "history_edu"; Layout.alignment: Qt.AlignTop }
                Paragraph { field: page.screen.SummaryLabel; markup: true; font.pixelSize: 15 }
            }
        }
        Hint { key: "contract_offer_answer_hint"; font.pixelSize: 12; horizontalAlignment: Text.AlignHCenter; Layout.margins: 8 }
    }

    footer: PrimaryButton { objectName: "SendOffer"; field: page.screen.ValidateButton; key: "contract_offer_send"; onClicked: page.screen.OnValidateClick() }
}
