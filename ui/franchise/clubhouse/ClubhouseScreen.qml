import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    // The title stands above the grid, not in it: a cell that spans the columns would share out its width unevenly.
    component Tiles: ColumnLayout {
        property alias key: title.key
        default property alias tiles: grid.data

        spacing: 8

        Overline { id: title; Layout.leftMargin: 4 }
        GridLayout {
            id: grid
            columns: 3
            rowSpacing: 8
            columnSpacing: 8
            Layout.fillWidth: true
        }
    }

    hasTitleBar: false
    behind: Skyline { width: parent.width; height: 150; field: page.screen.TeamHeaderImage; veil: 0.25 }

    RowLayout {
        spacing: Theme.gap
        Layout.margins: Theme.margin
        Layout.topMargin: 36
        Layout.bottomMargin: 10

        Art { field: page.screen.TeamHeaderLogo; size: 64 }
        ColumnLayout {
            spacing: 2
            Title { key: "tab_clubhouse" }
            Body { field: page.screen.TeamName; tone: Theme.faded(Theme.text, 0.75); font.pixelSize: 13 }
        }
    }

    ScrollColumn {
        spacing: 14

        Tiles {
            key: "clubhouse_section_team"

            ClubhouseCell { objectName: "FrontOffice"; key: "clubhouse_front_office"; glyph: "business_center"; onClicked: page.screen.OnFrontOfficeClick() }
            ClubhouseCell { objectName: "Roster"; key: "clubhouse_roster"; glyph: "groups"; onClicked: page.screen.OnRosterClick() }
            ClubhouseCell { objectName: "FreeAgents"; key: "clubhouse_free_agents"; glyph: "person_add"; onClicked: page.screen.OnFreeAgentsClick() }
            ClubhouseCell { objectName: "Search"; key: "clubhouse_search"; glyph: "person_search"; onClicked: page.screen.NavigateToScreen("Clubhouse/Search") }
            ClubhouseCell { objectName: "Trades"; key: "clubhouse_trades"; glyph: "swap_horiz"; onClicked: page.screen.OnTradesClick() }
            ClubhouseCell { objectName: "Draft"; key: "clubhouse_draft"; glyph: "how_to_reg"; onClicked: page.screen.OnDraftClick() }
        }
        Tiles {
            key: "clubhouse_section_franchise"

            ClubhouseCell { objectName: "Stadium"; key: "clubhouse_stadium"; glyph: "stadium"; tone: Theme.blue; onClicked: page.screen.OnStadiumClick() }
            ClubhouseCell { objectName: "FarmTeam"; key: "clubhouse_farm_team"; glyph: "agriculture"; tone: Theme.blue; onClicked: page.screen.OnMinorTeamClick() }
            ClubhouseCell { objectName: "Training"; key: "clubhouse_training"; glyph: "fitness_center"; tone: Theme.blue; onClicked: page.screen.NavigateToScreen("Clubhouse/Training") }
            ClubhouseCell { objectName: "Colleges"; key: "clubhouse_colleges"; glyph: "school"; tone: Theme.blue; onClicked: page.screen.NavigateToScreen("Clubhouse/UniversitiesList") }
            ClubhouseCell { objectName: "Schedule"; key: "clubhouse_schedule"; glyph: "calendar_month"; tone: Theme.blue; onClicked: page.screen.NavigateToScreen("Clubhouse/ScheduleScreen") }
            ClubhouseCell { objectName: "StreetGames"; key: "clubhouse_street_games"; glyph: "sports_basketball"; tone: Theme.blue; onClicked: page.screen.OnBlacktopClick() }
        }
        Tiles {
            key: "clubhouse_section_legacy"

            ClubhouseCell { objectName: "Awards"; key: "clubhouse_awards"; glyph: "emoji_events"; tone: Theme.gold; onClicked: page.screen.OnAwardsClick() }
            ClubhouseCell { objectName: "HallOfFame"; key: "clubhouse_hall_of_fame"; glyph: "account_balance"; tone: Theme.gold; onClicked: page.screen.OnHallOfFameClick() }
            ClubhouseCell { objectName: "History"; key: "clubhouse_history"; glyph: "history_edu"; tone: Theme.gold; onClicked: page.screen.NavigateToScreen("Clubhouse/HistoryScreen") }
            ClubhouseCell { objectName: "Legends"; key: "clubhouse_legends"; glyph: "style"; tone: Theme.gold; onClicked: page.screen.NavigateToScreen("Clubhouse/LegendsCollectionScreen") }
            ClubhouseCell { objectName: "Rivalry"; key: "clubhouse_rivalry"; glyph: "local_fire_department"; tone: Theme.gold; onClicked: page.screen.OnRivalryClick() }
            ClubhouseCell { objectName: "DailyBonus"; key: "daily_bonus_title"; glyph: "redeem"; tone: Theme.gold; onClicked: page.screen.OnDailyBonusClick() }
            ClubhouseCell { objectName: "CareerLeaderboards"; key: "clubhouse_leaderboards"; glyph: "leaderboard"; tone: Theme.gold; onClicked: page.screen.NavigateToScreen("Clubhouse/LeaderboardsScreen") }
        }
    }

    BottomBar { view: page.screen.BottomView; selectedIndex: 2 }

    overlays: DailyBonusPopup { bonus: page.screen.DailyBonusView }
}
