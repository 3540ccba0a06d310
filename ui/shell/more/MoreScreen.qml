import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    hasTitleBar: false
    behind: Skyline { width: parent.width; height: 160; field: page.screen.TeamBackground; veil: 0.25 }

    RowLayout {
        spacing: Theme.gap
        Layout.margins: Theme.margin
        Layout.topMargin: 56

        Art { field: page.screen.TeamLogo; size: 64 }
        ColumnLayout {
            spacing: 2
            Title { field: page.screen.CoachName }
            Body { field: page.screen.TeamName; tone: Theme.faded(Theme.text, 0.75); font.pixelSize: 13 }
        }
    }
    ScrollColumn {
        ListCard {
            MenuRow { objectName: "Settings"; glyph: "settings"; key: "settings_title"; hintKey: "more_settings_hint"; onClicked: page.screen.NavigateToScreen("More/Settings") }
            MenuRow { objectName: "Help"; glyph: "menu_book"; key: "help_title"; hintKey: "more_help_hint"; onClicked: page.screen.OnHelpClick() }
            MenuRow { objectName: "PromoCodes"; glyph: "redeem"; key: "settings_promo_codes"; hintKey: "more_promo_codes_hint"; onClicked: page.screen.PromoCodesSheet.Show() }
        }
        ListCard {
            MenuRow { objectName: "Newsletter"; glyph: "mark_email_unread"; tone: Theme.blue; key: "newsletter_title"; hintKey: "more_newsletter_hint"; onClicked: page.screen.OnNewsletterClick() }
            MenuRow { objectName: "RateGame"; field: page.screen.RateGameButton; glyph: "star"; tone: Theme.blue; key: "more_rate"; onClicked: page.screen.OnRateGameClick() }
            MenuRow { objectName: "Support"; field: page.screen.SupportButton; glyph: "support_agent"; tone: Theme.blue; key: "more_support"; onClicked: page.screen.OnSupportClick() }
            MenuRow { objectName: "Chat"; field: page.screen.DiscordButton; glyph: "forum"; tone: Theme.blue; key: "more_chat"; onClicked: page.screen.OnDiscordClick() }
            MenuRow { objectName: "ShortMessages"; field: page.screen.TwitterButton; glyph: "campaign"; tone: Theme.blue; key: "more_short_messages"; onClicked: page.screen.OnTwitterClick() }
            MenuRow { objectName: "Forum"; field: page.screen.RedditButton; glyph: "groups"; tone: Theme.blue; key: "more_forum"; onClicked: page.screen.OnRedditClick() }
            MenuRow { objectName: "Streams"; field: page.screen.MixerButton; glyph: "live_tv"; tone: Theme.blue; key: "more_streams"; onClicked: page.screen.OnMixerClick() }
            MenuRow { objectName: "About"; glyph: "info"; tone: Theme.blue; key: "about_title"; hintKey: "more_about_hint"; onClicked: page.screen.OnAboutClick() }
        }
        ListCard {
            MenuRow { objectName: "MainMenu"; glyph: "logout"; tone: Theme.muted; key: "more_main_menu"; hintKey: "more_main_menu_hint"; onClicked: page.screen.OnMainMenuClick() }
        }
    }
    BottomBar { view: page.screen.BottomView; selectedIndex: 4 }

    overlays: BottomSheet {
        view: page.screen.PromoCodesSheet
        key: "settings_promo_codes"
        onEnabledChanged: if (enabled) code.forceActiveFocus()

        Hint { objectName: "PromoCodeHint"; key: "settings_promo_codes_hint"; font.pixelSize: 14; Layout.leftMargin: 4 }
        TextBox {
            id: code

            objectName: "PromoCode"
            field: page.screen.PromoCodesSheet.PromoCodeField
            glyph: "redeem"
            key: "settings_promo_codes_field"
            onAccepted: page.screen.PromoCodesSheet.OnValidateClick()
        }

        footer: PrimaryButton { objectName: "Redeem"; key: "settings_promo_codes_redeem"; onClicked: page.screen.PromoCodesSheet.OnValidateClick() }
    }
}
