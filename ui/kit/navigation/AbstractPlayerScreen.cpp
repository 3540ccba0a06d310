/*
 * Loads the player, season and coach team when a career screen is pushed, and applies the team's
 * colour on each entry, returns included. The draft action reads the loaded season, so that entry
 * must have run first.
 */
#include "ui/kit/navigation/AbstractPlayerScreen.h"

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/util/Require.h"
#include "ui/kit/theme/Theme.h"

namespace torvek {

void AbstractPlayerScreen::OnNavigateTo(INavigationArgs, bool fromBack) {
    // A return keeps the objects loaded at the push.
    if (!fromBack) {
        playerProfile = DataContainer::Instance().GetPlayer();
        season = BasketballDataContainer::Instance().GetSeason();
        coachTeam = Require(season, "the season").getTeamById(DataContainer::Instance().getPlayerTeamId());
    }
    ApplyTeamColor();
}

void AbstractPlayerScreen::ApplyTeamColor() const {
    Theme::Instance().SetAccent(ColorUtils::ParseColor(Require(coachTeam, "the coach's team").color));
}

bool AbstractPlayerScreen::HasGameInProgress() {
    return BasketballDataContainer::Instance().GetCurrentGame() != nullptr;
}

void AbstractPlayerScreen::OpenDraftScreen() {
    const bool isOver = season->isOffseason || season->isPreseason || season->currentDay > season->draftDay() ||
                        season->hasDraftedPlayers;
    // The board opens from day 20 up to and including the draft day. On day 19 the toast says that
    // it is not open yet, and the colleges are shown instead.
    if (!isOver && season->currentDay >= DRAFT_BOARD_OPENING_DAY) return LoadScreen("Clubhouse/DraftScreen");
    ToastWithTranslation(isOver ? "draft_finished_message" : "draft_not_opened_yet");
    LoadScreen("Clubhouse/UniversitiesList");
}

}  // namespace torvek

#include "moc_AbstractPlayerScreen.cpp"
