import QtQuick
import Torvek

// Draws a DevMenu.
BottomSheet {
    id: root

    required property var menu

    view: menu
    key: "dev_menu"
    padding: 4
    spacing: 0

    MenuRow { objectName: "TenDays"; glyph: "forward_10"; key: "dev_ten_days"; onClicked: root.menu.OnAdvanceTenDaysClick() }
    MenuRow { objectName: "ToDraft"; glyph: "school"; key: "dev_to_draft"; onClicked: root.menu.OnAdvanceToDraftClick() }
    MenuRow { objectName: "ToPlayoffs"; glyph: "emoji_events"; key: "dev_to_playoffs"; onClicked: root.menu.OnAdvanceToPlayoffsClick() }
    MenuRow { objectName: "AddPoints"; glyph: "bolt"; key: "dev_training_points"; onClicked: root.menu.OnAddTrainingPoints() }
    MenuRow { objectName: "BestTeam"; glyph: "swap_horiz"; key: "dev_best_team"; onClicked: root.menu.TakeOwnershipOfBestTeam() }
    MenuRow { objectName: "NewChallenges"; glyph: "refresh"; key: "dev_challenges"; onClicked: root.menu.ResetChallenges() }

    footer: SecondaryButton { objectName: "CloseDevMenu"; key: "close"; onClicked: root.menu.OnCloseClick() }
}
