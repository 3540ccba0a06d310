/*
 * Copies the season's hall of fame into a list of teams with their basketball players and draws
 * one team cell for each entry, with a player cell for each player inside it. A tap travels back
 * up through a callback: the player cell calls it with its own team and player, and the screen
 * opens the details page from their ids. The list is built on a fresh visit only, so coming back
 * from a player keeps the cells as they were.
 */
#include "ui/franchise/hall_of_fame/HofScreen.h"

#include <algorithm>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/CountMark.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

REGISTER_SCREEN(HofScreen, "Clubhouse/HofScreen");

void HofPlayerCell::SetPlayer(std::shared_ptr<BasketballPlayer> newPlayer, std::shared_ptr<SportsTeam> newTeam,
                              ClickCallback newCallback) {
    // The parameters are empty after these moves, so the rest of the method has to read the
    // fields. Holding shared pointers keeps the team and player alive for a tap that comes much
    // later.
    player = std::move(newPlayer);
    team = std::move(newTeam);
    clickCallback = std::move(newCallback);

    PlayerName.SetText(player->name);
    PlayerPosition.SetText(GetStringArray("player_positions").at(player->Position));
    std::string stats;
    // Titles are a flat list with one entry per award, so a player with three all-star entries and
    // one MVP entry counts 3 and 1. A count of zero adds nothing, and a player with neither gets
    // an empty text.
    const auto count = [&](int title) { return std::ranges::count(player->listTitles, title); };
    if (const auto allStars = count(BasketballPlayer::TITLE_ALL_STAR)) {
        stats += " - " + CountMark("All-Star", allStars);
    }
    if (const auto mvps = count(BasketballPlayer::TITLE_MVP)) stats += " - " + CountMark("MVP", mvps);
    PlayerStats.SetText(stats);
    // A colour that does not parse gives no jersey rather than a wrong one.
    const QColor color = ColorUtils::ParseColor(team->color);
    JerseyIcon.SetColor(color.isValid() ? color : QColor(0, 0, 0, 0));
    JerseyNumber.SetText(player->JerseyNumber);
    onClick = [this] { OnPlayerClick(); };
}

void HofPlayerCell::OnPlayerClick() const {
    // An empty std::function throws when called, so a cell that was given no callback ignores the
    // tap.
    if (clickCallback) clickCallback(*team, *player);
}

void HofTeamCell::SetTeamAndPlayers(const std::shared_ptr<SportsTeam>& team,
                                    const std::vector<std::shared_ptr<BasketballPlayer>>& listPlayers,
                                    const HofPlayerCell::ClickCallback& clickCallback) {
    TeamImage.SetSprite(TeamUiUtils::GetTeamLogo(team->logo));
    TeamName.SetText(team->teamCompleteName());
    PlayersContainer.Clear();
    // Each cell receives its own copy of the shared pointers and the callback, so none of them
    // depends on the caller's list.
    for (const auto& player : listPlayers) PlayersContainer.Add<HofPlayerCell>().SetPlayer(player, team, clickCallback);
}

std::string_view HofScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_HOF;
}

void HofScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;

    mapHallOfFame.clear();
    for (const auto& [teamId, players] : season->mapHallOfFame) {
        // A team that has left the league since keeps its players in the hall, but has no page to show them on.
        auto team = season->getTeamById(teamId);
        if (!team) continue;
        std::vector<std::shared_ptr<BasketballPlayer>> basketballPlayers;
        for (const auto& player : players) {
            // The season's entries are cast to the basketball type, and those of another type are
            // left out. A team whose players are all left out still gets its cell.
            if (auto basketballPlayer = std::dynamic_pointer_cast<BasketballPlayer>(player)) {
                basketballPlayers.push_back(std::move(basketballPlayer));
            }
        }
        mapHallOfFame.emplace_back(std::move(team), std::move(basketballPlayers));
    }

    TeamsContainer.Clear();
    const auto onPlayerClick = [this](const SportsTeam& team, const SportsPlayer& player) {
        OnPlayerClick(team, player);
    };
    for (const auto& [team, players] : mapHallOfFame) {
        TeamsContainer.Add<HofTeamCell>().SetTeamAndPlayers(team, players, onPlayerClick);
    }
    // Judged by the filtered list, so the empty view also appears when none of the teams in the
    // hall can be found in the season.
    EmptyView.SetVisible(mapHallOfFame.empty());
}

void HofScreen::OnPlayerClick(const SportsTeam& team, const SportsPlayer& player) {
    // IsHof travels with the ids to tell the details screen that the player comes from the hall of
    // fame.
    LoadScreen("PlayerDetailsScreen", PlayerDetailsArgs{.TeamId = team.id, .PlayerId = player.id, .IsHof = true});
}

}  // namespace torvek

#include "moc_HofScreen.cpp"
